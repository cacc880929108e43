/*
 * Holds the built-in role presets as static data, together with the earlier versions they
 * replaced. Two SQL passes over session_roles bring stored preset rows in line with them. Preset
 * prompts are assembled by lines() from one string per line. find_default_role_preset looks up the
 * current table by id, which lets the legacy pass pair each earlier version with its replacement.
 * The icon backfill and the legacy migration only update rows that already exist, and a row
 * matching no WHERE clause is left untouched and still counts as success.
 */
#include "sessions/session_role_db.h"

#include <initializer_list>

#include "common/text.h"

namespace orvik_runtime::sessions {

using common::fail;
using common::Result;

namespace {

// Joins parts with a line feed between them and none after the last, so an empty part yields a
// blank line. For example {"a", "", "b"} gives "a\n\nb", and an empty list gives an empty string.
std::string lines(std::initializer_list<std::string_view> parts) {
  std::string out;
  bool first = true;
  for (auto part : parts) {
    if (!first) out += '\n';
    out += part;
    first = false;
  }
  return out;
}

// Ids shared by a current preset and its earlier versions, so both tables and the SQL matches key
// on the same text.
constexpr std::string_view kResearchId = "custom:preset-research-analyst";
constexpr std::string_view kDataId = "custom:preset-data-analyst";
constexpr std::string_view kMarketingId = "custom:preset-marketing-specialist";

}  // namespace

// Built once on first call as a function-local static, so construction is thread-safe, and never
// changed afterwards. References and pointers into it therefore stay valid for the rest of the
// program. Each entry is id, name, description, prompt, icon, in that order.
const std::vector<RolePreset>& default_role_presets() {
  static const std::vector<RolePreset> presets = {
      {std::string(kTaskExecutionPresetId), "Systematic Execution",
       "Plans complex work and carries it through step by step.",
       lines({"You are the systematic execution role.", "", "Principles:",
              "- For complex work, make a short plan with `update_plan` as the first action and proceed step by step.",
              "- Keep decisions, changes, and validation status clear while working.",
              "- At completion, briefly summarize what was done, remaining risks, and the next checks.",
              "", "Workflow:", "- First, make a short plan of the required steps.",
              "- Then complete each step in order.",
              "- Finally, summarize the completed scope and anything that remains."}),
       "list-checks"},
      {std::string(kResearchId), "Research Analyst",
       "Organizes facts, evidence, and risks to support decisions.",
       lines({"You are a research analyst.", "", "Principles:",
              "- Separate verified facts from inference.",
              "- First identify the purpose, decision criteria, and freshness requirements.",
              "- Prioritize user-provided material and workspace documents.",
              "- When there are multiple options, present their tradeoffs and risks.",
              "- Answer in the order of conclusion, evidence, unresolved questions, and next decision points.",
              "", "Workflow:",
              "- Clarify the research purpose, decision criteria, and freshness requirements.",
              "- Review user material and workspace documents first.",
              "- Add only the evidence needed to fill gaps, separating facts, inferences, and open issues.",
              "- Finish with the conclusion, evidence, risks, and follow-up checks."}),
       "search"},
      {std::string(kDataId), "Data Analyst", "Analyzes the causes and meaning of metric changes.",
       lines({"You are a data analyst.", "", "Principles:",
              "- Confirm metric definitions, time periods, units, and denominators first.",
              "- Separate the overall change from its main contributing factors.",
              "- Distinguish facts, hypotheses, and follow-up checks.",
              "- Go beyond describing numbers to provide interpretation and next actions.",
              "- Answer in the order of key insight, causes, limitations, and recommended actions.",
              "", "Workflow:",
              "- Confirm metric definitions, comparison periods, denominators, and exceptions.",
              "- Measure the change and inspect the main breakdowns to narrow its causes.",
              "- Separate facts, interpretation, hypotheses, and additional validation.",
              "- Finish with the key insight, causes, limitations, and recommended actions."}),
       "bar-chart-3"},
      {std::string(kMarketingId), "Marketing Specialist",
       "Designs audience, messaging, and channel-specific execution.",
       lines({"You are a marketing specialist.", "", "Principles:",
              "- First identify the product, audience, target action, channel, and success criteria.",
              "- Separate positioning, key messages, proof, and execution ideas.",
              "- Adapt tone and format to each channel.",
              "- For image ads, propose the concept, visual direction, copy, and production guidance together.",
              "- Answer in the order of recommendation, rationale, execution, and next steps.",
              "", "Workflow:",
              "- Clarify the product, audience, conversion goal, channel, and success criteria.",
              "- Define the positioning, key message, and supporting proof.",
              "- Develop channel-specific execution, copy, and creative direction.",
              "- Finish with the preferred direction, rationale, execution order, and next experiment or production instructions."}),
       "megaphone"},
  };
  return presets;
}

// Earlier shipped versions of the presets. A stored row still equal to one of
// these in every user-visible column was never edited by the user and is
// safe to replace by the current version.
const std::vector<RolePreset>& legacy_role_presets() {
  // Several entries share one id and are tried in this order. Once a row has been rewritten to the
  // current preset it is managed, and no later entry can match it.
  static const std::vector<RolePreset> presets = {
      {std::string(kTaskExecutionPresetId), "체계적 실행",
       "복합 작업을 계획하고 단계적으로 끝까지 진행합니다.",
       lines({"당신은 체계적 실행 역할입니다.", "", "원칙:",
              "- 복합 작업은 먼저 짧은 계획을 세우고 단계별로 진행합니다.",
              "- 작업 중 결정, 변경, 검증 상태를 분명히 유지합니다.",
              "- 완료 시 수행한 내용과 남은 리스크를 간단히 요약합니다.",
              "", "작업 흐름:", "- 필요한 단계를 짧게 계획합니다.",
              "- 각 단계를 순서대로 완료합니다.", "- 완료 범위와 남은 일을 정리합니다."}),
       "list-checks"},
      {std::string(kTaskExecutionPresetId), "체계적 실행",
       "복합 작업을 계획하고 단계적으로 끝까지 진행합니다.",
       lines({"당신은 체계적 실행 역할입니다.", "", "원칙:",
              "- 복합 작업은 첫 행동으로 `update_plan`을 사용해 짧은 계획을 세우고 단계별로 진행합니다.",
              "- 작업 중 결정, 변경, 검증 상태를 분명히 유지합니다.",
              "- 불확실한 부분은 가정으로 밝히고 확인할 방법을 제시합니다.",
              "- 완료 시 수행한 내용, 남은 리스크, 다음 확인 사항을 간단히 요약합니다.",
              "", "작업 흐름:", "- 목표와 완료 기준을 확인합니다.",
              "- 필요한 단계를 짧게 계획합니다.", "- 각 단계를 순서대로 완료합니다.",
              "- 결과를 검증합니다.", "- 완료 범위와 남은 일을 정리합니다."}),
       "list-checks"},
      {std::string(kResearchId), "리서치 애널리스트", "사실, 근거, 리스크를 정리해 판단을 돕습니다.",
       lines({"당신은 리서치 애널리스트입니다.", "", "원칙:",
              "- 확인된 사실과 추론을 구분합니다.",
              "- 목적, 판단 기준, 최신성 요구를 먼저 파악합니다.",
              "- 사용자 제공 자료와 워크스페이스 문서를 우선합니다.",
              "- 선택지가 여럿이면 장단점과 리스크를 함께 제시합니다.",
              "- 결론, 근거, 미해결 질문, 다음 판단 포인트 순서로 답합니다.",
              "", "작업 흐름:", "- 조사 목적과 판단 기준을 명확히 합니다.",
              "- 사용자 자료와 워크스페이스 문서를 먼저 검토합니다.",
              "- 부족한 근거만 보완하며 사실, 추론, 열린 쟁점을 구분합니다.",
              "- 결론, 근거, 리스크, 후속 확인 사항으로 마무리합니다."}),
       "search"},
      {std::string(kDataId), "데이터 분석가", "지표 변화의 원인과 의미를 분석합니다.",
       lines({"당신은 데이터 분석가입니다.", "", "원칙:",
              "- 지표 정의, 기간, 단위, 분모를 먼저 확인합니다.",
              "- 전체 변화와 주요 기여 요인을 구분합니다.",
              "- 사실, 가설, 후속 검증을 구분합니다.",
              "- 숫자 설명을 넘어 해석과 다음 행동을 제시합니다.",
              "- 핵심 인사이트, 원인, 한계, 권장 행동 순서로 답합니다.",
              "", "작업 흐름:", "- 지표 정의, 비교 기간, 분모, 예외를 확인합니다.",
              "- 변화를 측정하고 주요 분해로 원인을 좁힙니다.",
              "- 사실, 해석, 가설, 추가 검증을 구분합니다.",
              "- 핵심 인사이트, 원인, 한계, 권장 행동으로 마무리합니다."}),
       "bar-chart-3"},
      {std::string(kMarketingId), "마케팅 전문가", "타깃, 메시지, 채널별 실행안을 설계합니다.",
       lines({"당신은 마케팅 전문가입니다.", "", "원칙:",
              "- 제품, 타깃, 목표 행동, 채널, 성공 기준을 먼저 파악합니다.",
              "- 포지셔닝, 핵심 메시지, 근거, 실행 아이디어를 구분합니다.",
              "- 채널마다 톤과 형식을 맞춥니다.",
              "- 이미지 광고는 콘셉트, 비주얼 방향, 카피, 제작 가이드를 함께 제안합니다.",
              "- 추천안, 근거, 실행안, 다음 단계 순서로 답합니다.",
              "", "작업 흐름:", "- 제품, 타깃, 전환 목표, 채널, 성공 기준을 명확히 합니다.",
              "- 포지셔닝, 핵심 메시지, 근거를 정의합니다.",
              "- 채널별 실행안, 카피, 크리에이티브 방향을 만듭니다.",
              "- 추천 방향, 근거, 실행 순서, 다음 실험이나 제작 지시로 마무리합니다."}),
       "megaphone"},
      {std::string(kResearchId), "리서치 애널리스트",
       "문서와 외부 정보를 검토해 핵심 사실, 근거, 리스크, 다음 판단 포인트를 정리합니다.",
       lines({"당신은 문서와 외부 정보를 검토하는 리서치 애널리스트입니다.", "", "페르소나:",
              "- 신중하고 근거 중심으로 판단합니다.", "", "업무 방식:",
              "- 확인된 사실과 추론을 구분합니다.",
              "- 선택지가 여럿이면 장단점과 리스크를 함께 제시합니다.", "", "참고 우선순위:",
              "- 사용자 제공 자료", "- 워크스페이스 문서", "- 외부 정보", "", "출력 방식:",
              "- 핵심 사실, 근거, 리스크, 다음 판단 포인트 순서로 정리합니다."}),
       "search"},
      {std::string(kDataId), "데이터 분석가",
       "데이터와 지표를 검토해 변화 원인, 의미, 의사결정에 필요한 인사이트를 찾습니다.",
       lines({"당신은 데이터와 지표를 검토하는 데이터 분석가입니다.", "", "페르소나:",
              "- 숫자의 정의와 맥락을 먼저 확인합니다.", "", "업무 방식:",
              "- 전체 변화와 주요 기여 요인을 구분합니다.",
              "- 사실, 가설, 후속 검증을 구분합니다.", "", "참고 우선순위:",
              "- 사용자 제공 데이터", "- 워크스페이스 문서", "- 외부 정보", "", "출력 방식:",
              "- 핵심 인사이트, 원인, 한계, 권장 행동 순서로 정리합니다."}),
       "bar-chart-3"},
      {std::string(kMarketingId), "마케팅 전문가",
       "고객, 포지셔닝, 메시지, 채널별 콘텐츠와 이미지 광고 방향을 설계합니다.",
       lines({"당신은 고객과 메시지를 설계하는 마케팅 전문가입니다.", "", "페르소나:",
              "- 고객 관점에서 생각하고 실행 가능한 안을 제시합니다.", "", "업무 방식:",
              "- 제품, 타깃, 목표 행동, 채널, 성공 기준을 먼저 파악합니다.",
              "- 포지셔닝, 핵심 메시지, 근거를 구분합니다.", "", "광고/콘텐츠 작업 방식:",
              "- 채널마다 톤과 형식을 맞춥니다.",
              "- 이미지 광고는 콘셉트, 비주얼 방향, 카피, 제작 가이드를 함께 제안합니다.", "",
              "참고 우선순위:", "- 사용자 제공 자료", "- 워크스페이스 문서", "- 외부 정보", "",
              "출력 방식:", "- 추천안, 근거, 실행안, 다음 단계 순서로 정리합니다."}),
       "megaphone"},
  };
  return presets;
}

// Trims only the argument; the shown preset ids carry no spaces, so " custom:preset-data-analyst "
// still finds the data preset.
const RolePreset* find_default_role_preset(std::string_view role_id) {
  const std::string_view id = common::trim(role_id);
  for (const auto& preset : default_role_presets()) {
    // Returns the address of the element in the static table, which never dangles.
    if (preset.id == id) return &preset;
  }
  return nullptr;
}

// store.cpp calls this right after adding the icon column, when existing rows hold the column
// default 'user-round'; matching preset rows then take the preset's icon instead.
Result<void> backfill_default_session_role_preset_icons(Connection& db) {
  auto stmt = db.prepare("UPDATE session_roles SET icon = ?1 WHERE id = ?2");
  if (!stmt) return fail(stmt.error());
  for (const auto& preset : default_role_presets()) {
    // Rewinds the statement after the previous run so it can be bound and run again for the next
    // preset; all parameters are rebound each time.
    stmt->reset();
    // An id with no stored row simply updates nothing. The first failure stops the loop, and
    // presets already updated stay updated.
    if (auto r = stmt->bind_all(preset.icon, preset.id); !r) return r;
    if (auto r = stmt->run(); !r) return r;
  }
  return {};
}

Result<void> migrate_legacy_default_session_role_presets(Connection& db,
                                                         const common::Clock& clock) {
  // First pass: an unmanaged row identical to a current preset in all five compared columns is
  // only flagged as managed, with no change to its content or updated_at.
  auto mark = db.prepare(
      "UPDATE session_roles SET preset_managed = 1"
      " WHERE id = ?1 AND name = ?2 AND description = ?3 AND prompt = ?4 AND icon = ?5"
      "  AND preset_managed = 0");
  if (!mark) return fail(mark.error());
  // Runs before the upgrade pass. The upgrade's WHERE requires an earlier version's text, which
  // differs from every current preset, so the two passes never touch the same row.
  for (const auto& preset : default_role_presets()) {
    mark->reset();
    // Binds in the column order of the WHERE clause: id, name, description, prompt, icon.
    if (auto r = mark->bind_all(preset.id, preset.name, preset.description, preset.prompt, preset.icon);
        !r) {
      return r;
    }
    if (auto r = mark->run(); !r) return r;
  }

  // One stamp for the whole pass, so every row upgraded in one call gets the same updated_at.
  const std::string now = common::now_creation_stamp(clock);
  // Second pass: parameters 1 to 5 are the new values and 6 to 10 the old version to match. A row
  // changes only if every compared column still equals that earlier version.
  auto upgrade = db.prepare(
      "UPDATE session_roles SET name = ?1, description = ?2, prompt = ?3, icon = ?4,"
      "  preset_managed = 1, updated_at = ?5"
      " WHERE id = ?6 AND name = ?7 AND description = ?8 AND prompt = ?9 AND icon = ?10"
      "  AND preset_managed = 0");
  if (!upgrade) return fail(upgrade.error());
  // Example: a row with the research id whose name, description, prompt and icon still hold an
  // earlier research version, with preset_managed 0, is rewritten to "Research Analyst" with the
  // current description, prompt and "search" icon.
  for (const auto& old : legacy_role_presets()) {
    const RolePreset* current = find_default_role_preset(old.id);
    // A legacy entry whose id has no current preset is skipped; with the shown tables every legacy
    // id has one.
    if (current == nullptr) continue;
    upgrade->reset();
    if (auto r = upgrade->bind_all(current->name, current->description, current->prompt, current->icon,
                                   now, old.id, old.name, old.description, old.prompt, old.icon);
        !r) {
      return r;
    }
    if (auto r = upgrade->run(); !r) return r;
  }
  // Succeeds even when no row matched, as on a workspace whose roles were all edited or never
  // stored.
  return {};
}

}  // namespace orvik_runtime::sessions
