#!/usr/bin/env python3
"""Synthetic training corpus of the person-name model, and its common characters.

Writes labelled Korean sentences (one JSON object a line: "text" and "labels",
one of O/B/I per character) for training and for a held-out check, and the
constant text of the model's common characters. Everything comes from fixed
random seeds, so the same inputs give the same files.

The name lists (surnames, given-name syllables, stop words) are read from the
feature tool (`orvik-person-ml-features --lists`), so they are the detector's
own lists.

Usage: gen_corpus.py --tool PATH --out DIR --chars PATH
"""

import argparse
import json
import os
import random
import subprocess

TRAIN_SENTENCES = 20000
HELDOUT_SENTENCES = 2000

# The non-Hangul members of the common characters, fixed by the feature design.
OTHER_CHARS = (
    " !\"%'(),-./:;?@^~"
    "0123456789"
    "ABCDEFGIJKLMNOPRSTV"
    "abcdefghiklmnoprstuvwyz"
    "\u00b7\u2019\u223c\u2665"
    "ㅋㅎㅜㅠㅡ"
)
HANGUL_COUNT = 730

# Everyday words, many of them beginning with a surname syllable, so the
# model learns that a surname syllable alone does not start a name.
NOUNS = """
이번 정말 김치 박물관 조금 강아지 우리 오늘 이제 문제 주문 안녕 한번 고양이 서울 신발 전화 장소 임시 오후 서류
회의 유리 남자 노래 하루 성공 차량 주말 우산 구매 민원 진행 지난주 채팅 원래 방금 공부 현재 변경 도착 소식
선물 설명 마감 길이 연락 위치 표시 명절 기록 왕복 금요일 옥상 육아 인사 제출 모두 국수 은행 용도 예약 경우
봉투 사진 부서 가방 복사 태풍 목요일 형식 피자 두부 감사 호텔 음식 동생 온라인 승인 김밥 박스 최근 정리
강의 조사 윤곽 장마 임대 한국 오전 서비스 신청 권한 황사 안내 송년회 전시 홍보 고객 문서 양식 손님 배달 백화점
허가 유튜브 남쪽 심사 노트북 하늘 곽티슈 성적 차이 주차 우체국 구청 민간 진료 지하철 엄마 채소 원두 천장
방향 공원 현관 함정 변호사 염색 추석 도서관 소포 석사 선배 설날 마트 길거리 연말 위원회 표정 명함 기차 반찬
왕자 금액 옥수수 육개장 인터넷 제주도 모임 탁구 국물 은퇴 편의점 용기 예산 경기 봉사 사무실 부산 가족 복도
태블릿 목소리 형님 피곤 두통 감기 호수 음료 동네 온도 승진 친구 팀장님 회사 점심 저녁 아침 커피 메일 보고서
일정 자료 발표 계약 회의실 프로젝트 날씨 주소 휴가 출장 영화 책 운동 병원 약속 시간 내일 어제 모레 숙제
이름 선택 이유 이야기 정보 조건 강조 장점 임무 한국어 오랜만 서로 신경 권리 황금 안전 유지 전체 홍차 고민 문자
양보 손해 배려 백신 허락 남편 노력 성격 주제 우선 구경 민감 진심 지금 채용 방법 공유 현금 변화 추천 도움 소개
설정 마음 연습 표현 기분 반응 금방 인기 제일 국가 예전 경험 사실 부족 가능 태도 목표 형태 감정 호감 음악 동의
승부 이상 이해 이용 정답 정책 조용 조심 강남 장난감 임원 한글 오류 서명 신용 권장 황당 안경 송별 유행 전망 홍수
고장 문의 양념 손가락 배경 백업 허리 유리창 남녀 심리 노인 하품 성적표 차별 주인 우유 구성 민족 진짜 지갑 엄격
채널 원인 천재 방송 공식 현장 함수 변수 도로 소리 석식 선수 설탕 마스크 길목 연휴 위기 표지 명령 기간 반복 왕관
금지 옥외 육지 인원 제안 모델 국내 은하 편지 용량 예시 경제 봉급 사업 부분 가격 복지 태양 목적 형제 피해 두려움
감자 호출 음성 동료 온종일 승객 이메일 정상 이벤트 조회 장기 한편 오랫동안 서둘러 신경써 전부 고려 문화 손질
""".split()

PLACES = """
회사 카페 식당 학교 병원 공원 도서관 회의실 사무실 집 역 백화점 편의점 박물관 시장 은행 우체국 마트 호텔 공항
""".split()

FOODS = """
김치찌개 된장찌개 비빔밥 김밥 국수 피자 치킨 떡볶이 라면 불고기 냉면 짜장면 샐러드 햄버거 초밥 삼겹살 순두부
""".split()

DOCS = """
메일 보고서 자료 서류 계약서 견적서 일정표 사진 파일 문서 발표 자료 영수증 청구서 기획안 회의록
""".split()

ACTIVITIES = """
운동 공부 산책 쇼핑 여행 청소 요리 회의 발표 준비 정리 등산 게임 독서
""".split()

TIMES = """
어제 오늘 내일 방금 아까 지난주 이번 주 다음 주 주말에 오전에 오후에 저녁에 아침에 금요일에 월요일에 요즘
""".split()

OTHERS = """
우리 친구 동생 엄마 아빠 팀장님 선배 후배 고객 손님 사장님 누나 형 언니 오빠 선생님 다들 모두 이웃 직원
""".split()

# Field names written before a colon, like a speaker's name in a chat log.
FIELDS = """
배송지 주소 연락처 메모 제목 일시 장소 참고 비고 수신 발신 요청사항 담당 부서 내용 상태 결과 일정 장소 비용 금액
주문번호 배송 메시지 주의 공지 안내 질문 답변 요약 결론 목적 준비물 마감일 위치 회사명 소속 직급 이메일 전화
""".split()

ADDRESS = """
서울특별시 부산광역시 경기도 강남구 서초구 송파구 해운대구 테헤란로 세종대로 중앙로 101동 1502호 3층 아파트 오피스텔
""".split()

EMOJI = ["😀", "👍", "🎉", "🙏", "😂", "❤️", "🔥", "✨", "😅", "🍕"]
LATIN = ["OK", "ASAP", "meeting", "email", "PDF", "Zoom", "Slack", "team", "deadline", "v2", "QA", "update"]


def has_final(syllable):
    code = ord(syllable[-1])
    return 0xAC00 <= code <= 0xD7A3 and (code - 0xAC00) % 28 != 0


# Particles written after a word: with and without a final consonant.
PARTICLES = {
    "이": ("이", "가"), "은": ("은", "는"), "을": ("을", "를"), "과": ("과", "와"),
    "랑": ("이랑", "랑"), "아": ("아", "야"), "으로": ("으로", "로"),
}


def particle(word, kind):
    if kind in PARTICLES:
        with_final, without = PARTICLES[kind]
        return with_final if has_final(word) else without
    return kind


class Builder:
    """Collects the pieces of one sentence with their labels."""

    def __init__(self):
        self.text = []
        self.labels = []

    def add(self, piece, name=False):
        for k, ch in enumerate(piece):
            self.text.append(ch)
            self.labels.append(("B" if k == 0 else "I") if name else "O")

    def result(self):
        return {"text": "".join(self.text), "labels": self.labels}


class Generator:
    def __init__(self, rng, surnames, compound, given, stop_words):
        self.rng = rng
        self.surnames = surnames
        self.compound = compound
        self.given = given
        self.stop_words = set(stop_words)
        self.stop_list = list(stop_words)

    def name(self):
        r = self.rng
        if r.random() < 0.04:
            surname = r.choice(self.compound)
            size = 1
        else:
            # Frequent surnames first, as in real text.
            k = min(int(r.expovariate(1 / 12)), len(self.surnames) - 1)
            surname = self.surnames[k]
            size = 1 if r.random() < 0.25 else 2
        while True:
            n = surname + "".join(r.choice(self.given) for _ in range(size))
            if n not in self.stop_words:
                return n

    def who(self, b, kind, p_name):
        """A person: a name (labelled) or an ordinary word, then a particle."""
        r = self.rng
        if r.random() < p_name:
            n = self.name()
            b.add(n, name=True)
            b.add(particle(n, kind))
            return True
        # Not a person: a word for people, or an everyday noun in the same
        # place (강아지랑, 고양이가), so the position alone says little.
        w = r.choice(OTHERS) if r.random() < 0.5 else r.choice(NOUNS)
        b.add(w + particle(w, kind))
        return False

    def sentence(self, p_name):
        r = self.rng
        b = Builder()
        form = r.randrange(26)
        t = r.choice(TIMES)
        if form == 0:
            b.add(t + " "); self.who(b, "랑", p_name); b.add(" " + r.choice(FOODS) + " 먹었어")
        elif form == 1:
            self.who(b, "이", p_name); b.add(" 보낸 " + r.choice(DOCS) + " 확인해 줘")
        elif form == 2:
            b.add(t + " "); self.who(b, "한테", p_name); b.add(" " + r.choice(DOCS) + " 전달했어요")
        elif form == 3:
            self.who(b, "은", p_name); b.add(" 지금 " + r.choice(PLACES) + "에 있어요")
        elif form == 4:
            d = r.choice(DOCS); b.add(d + particle(d, "을") + " "); self.who(b, "에게", p_name); b.add(" 보내 주세요")
        elif form == 5:
            self.who(b, "과", p_name); b.add(" "); self.who(b, "이", p_name)
            b.add(" 같이 " + r.choice(ACTIVITIES) + " 했어")
        elif form == 6:
            # A list of people.
            k = r.randint(2, 4)
            for i in range(k):
                if i:
                    b.add(r.choice([", ", ",", " ", "·", "/"]))
                if r.random() < p_name:
                    b.add(self.name(), name=True)
                else:
                    b.add(r.choice(OTHERS))
            b.add(r.choice([" 참석", " 모두 왔어요", " 회의 참석 예정", "까지 확인 완료", " 3명"]))
        elif form == 7:
            b.add(t + " " + r.choice(PLACES) + "에서 "); self.who(b, "을", p_name); b.add(" 만났어")
        elif form == 8:
            self.who(b, "아", p_name); b.add(" " + r.choice(["어디야?", "뭐해?", "밥 먹었어?", "내일 봐", "고마워!"]))
        elif form == 9:
            b.add(r.choice(["회의록 작성: ", "작성자 ", "보낸 사람 ", "From: ", "CC "]))
            if r.random() < p_name:
                b.add(self.name(), name=True)
            else:
                b.add(r.choice(OTHERS))
        elif form == 10:
            self.who(b, "이", p_name); b.add(" " + r.choice(["010-", "02-"]) + str(r.randint(100, 9999)) + "-" +
                                               str(r.randint(1000, 9999)) + "로 전화했어요")
        elif form == 11:
            b.add(r.choice(["Meeting with ", "Call ", "Ping ", "Lunch w/ "]))
            if r.random() < p_name:
                b.add(self.name(), name=True)
            else:
                b.add(r.choice(OTHERS))
            b.add(r.choice([" at 3pm", " tomorrow", " 👍", "", " ASAP"]))
        elif form == 12:
            self.who(b, "랑", p_name); b.add(" " + r.choice(EMOJI) + " " + r.choice(["최고", "대박", "ㅋㅋㅋ", "ㅎㅎ", "ㅠㅠ"]))
        elif form == 13:
            b.add(str(r.randint(1, 12)) + "월 " + str(r.randint(1, 28)) + "일 ")
            self.who(b, "이", p_name); b.add(" " + r.choice(ACTIVITIES) + " 담당")
        elif form == 14:
            self.who(b, "의", p_name); b.add(" " + r.choice(["생일", "결혼식", "송별회", "발표", "휴가"]) + "는 " +
                                           r.choice(["다음 주", "금요일", "내일", "이번 달"]) + "이야")
        elif form == 15:
            b.add("["); b.add(str(r.randint(0, 23)).zfill(2) + ":" + str(r.randint(0, 59)).zfill(2) + "] ")
            if r.random() < p_name:
                b.add(self.name(), name=True)
            else:
                b.add(r.choice(OTHERS))
            b.add(": " + self.plain())
        elif form in (17, 18):
            # A field and its value; sometimes a name follows as the recipient.
            b.add(r.choice(FIELDS) + r.choice([": ", ":", " : ", " - "]))
            if r.random() < 0.5:
                b.add(" ".join(r.sample(ADDRESS, r.randint(1, 4))))
            else:
                b.add(self.plain())
            if r.random() < 0.4:
                b.add(r.choice([" 받는 분 ", ", 수령인 ", " / "]))
                if r.random() < p_name:
                    b.add(self.name(), name=True)
                else:
                    b.add(r.choice(OTHERS))
                b.add(r.choice(["", "님", " 앞"]))
        elif form in (19, 20):
            # A name closing the sentence with a copula or a short ending.
            b.add(r.choice(["담당자는 ", "발표자는 ", "이번 우승자는 ", "제 친구 ", "새로 온 사람은 ", "범인은 ",
                            "대표는 ", "오늘 당번은 ", "그 사람 ", "책임자가 "]))
            if r.random() < p_name:
                n = self.name()
                b.add(n, name=True)
            else:
                n = r.choice(OTHERS + NOUNS)
                b.add(n)
            if has_final(n):
                b.add(r.choice(["입니다", "이에요", "이야", "이었어", "이래요", "이지?", "."]))
            else:
                b.add(r.choice(["입니다", "예요", "야", "였어", "래요", "지?", "."]))
        elif form == 16:
            self.who(b, "이", p_name); b.add(" 그러는데 " + self.plain())
        else:
            b.add(self.plain())
        if r.random() < 0.15:
            b.add(" " + r.choice(EMOJI))
        if r.random() < 0.1:
            b.add(" " + r.choice(LATIN))
        return b.result()

    def novel(self, p_name):
        """Frames that training never uses, to see how far the model carries."""
        r = self.rng
        b = Builder()
        form = r.randrange(8)
        if form == 0:
            self.who(b, "이", p_name); b.add(" " + r.choice(PLACES) + "에서 기다리고 있어")
        elif form == 1:
            b.add(r.choice(TIMES) + " "); self.who(b, "의", p_name); b.add(" 결혼식 가?")
        elif form == 2:
            d = r.choice(DOCS); b.add(d + " 작성자는 ")
            if r.random() < p_name:
                b.add(self.name(), name=True)
            else:
                b.add(r.choice(OTHERS))
            b.add("입니다")
        elif form == 3:
            self.who(b, "은", p_name); b.add(" 요즘 " + r.choice(ACTIVITIES) + " 열심히 해")
        elif form == 4:
            b.add("팀장님이 "); self.who(b, "한테", p_name); b.add(" 물어보래")
        elif form == 5:
            b.add("혹시 "); self.who(b, "이", p_name); b.add(" 전화번호 알아? " + r.choice(EMOJI))
        elif form == 6:
            self.who(b, "랑", p_name); b.add(" "); self.who(b, "이", p_name); b.add(" 다음 주에 " + r.choice(PLACES) + " 간대")
        else:
            b.add(self.plain())
        return b.result()

    def plain(self):
        """A sentence without names, full of words that begin with surname syllables."""
        r = self.rng
        parts = []
        for _ in range(r.randint(2, 5)):
            # The stop words of the name rules are everyday words too.
            w = r.choice(self.stop_list) if r.random() < 0.08 else r.choice(NOUNS)
            parts.append(w + r.choice(["", "", particle(w, "이"), particle(w, "은"), particle(w, "을"), "에", "도",
                                       "에서", particle(w, "으로"), "까지", "만", particle(w, "랑"), "하고",
                                       particle(w, "과"), "의", "한테"]))
        ending = r.choice(["했어요", "확인해 주세요", "정말 좋았어", "어때요?", "끝났습니다.", "필요해요",
                           "부탁드립니다", "봤어", "할게요", "ㅋㅋ", "맞아요", "괜찮아?", "고마워요!"])
        s = " ".join(parts) + " " + ending
        if r.random() < 0.2:
            s = r.choice(TIMES) + " " + s
        if r.random() < 0.1:
            s += " " + str(r.randint(1, 9999))
        return s


def tool_lists(tool):
    out = subprocess.run([tool, "--lists"], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def choose_hangul(corpus, lists):
    counts = {}
    for rec in corpus:
        for ch in rec["text"]:
            if 0xAC00 <= ord(ch) <= 0xD7A3:
                counts[ch] = counts.get(ch, 0) + 1
    for word in [lists["surnames"], lists["given"]] + lists["stop_words"]:
        for ch in word:
            counts[ch] = counts.get(ch, 0) + 1
    ranked = sorted(counts, key=lambda ch: (-counts[ch], ord(ch)))
    chosen = ranked[:HANGUL_COUNT]
    if len(chosen) < HANGUL_COUNT:
        # Filled up with the syllables of the KS X 1001 Hangul table in its order.
        taken = set(chosen)
        for lead in range(0xB0, 0xC9):
            for trail in range(0xA1, 0xFF):
                ch = bytes([lead, trail]).decode("euc_kr")
                if ch not in taken:
                    chosen.append(ch)
                    taken.add(ch)
                if len(chosen) == HANGUL_COUNT:
                    break
            if len(chosen) == HANGUL_COUNT:
                break
    return sorted(chosen)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--chars", required=True)
    args = ap.parse_args()

    lists = tool_lists(args.tool)
    surnames = list(lists["surnames"])
    given = list(lists["given"])

    corpora = {}
    for name, seed, count in (("train", 20261213, TRAIN_SENTENCES), ("heldout", 777, HELDOUT_SENTENCES)):
        rng = random.Random(seed)
        gen = Generator(rng, surnames, lists["compound"], given, lists["stop_words"])
        corpora[name] = [gen.sentence(p_name=0.0 if rng.random() < 0.35 else 0.75) for _ in range(count)]

    rng = random.Random(4242)
    gen = Generator(rng, surnames, lists["compound"], given, lists["stop_words"])
    corpora["novel"] = [gen.novel(p_name=0.0 if rng.random() < 0.35 else 0.75) for _ in range(HELDOUT_SENTENCES)]

    os.makedirs(args.out, exist_ok=True)
    for name, records in corpora.items():
        with open(os.path.join(args.out, name + ".jsonl"), "w", encoding="utf-8") as f:
            for rec in records:
                f.write(json.dumps(rec, ensure_ascii=False) + "\n")

    hangul = choose_hangul(corpora["train"], lists)
    text = "".join(sorted(OTHER_CHARS)) + "".join(hangul)
    assert len(set(text)) == len(text) == 808, len(text)
    assert len(text.encode("utf-8")) == 2285
    with open(args.chars, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/person_ml/gen_corpus.py; the model was trained with exactly\n")
        f.write("// these characters.\n")
        for k in range(0, len(text), 40):
            chunk = text[k:k + 40].replace("\\", "\\\\").replace('"', '\\"')
            f.write('"' + chunk + '"\n')


if __name__ == "__main__":
    main()
