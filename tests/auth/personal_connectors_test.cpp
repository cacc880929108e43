/*
 * Loads the personal connectors settings file from a temporary config directory and checks the
 * result. Each test writes raw JSON into the file and calls load_config. The result is either a
 * parsed config or an error string. The tables pin down the prefixes that separate read failures
 * from parse failures, and the plain messages of the validation rules.
 */
#include "personal_connectors/config/storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/env.h"
#include "support/temp_dir.h"

namespace pc = orvik_runtime::personal_connectors::config;
using orvik_runtime::common::env::ScopedVar;

namespace {

// Points ORVIK_CONFIG_DIR at a "cfg" folder inside a fresh temporary directory. The folder does
// not exist yet.
class ConnectorsTest : public ::testing::Test {
 protected:
  // The members are built in declaration order: temp_ first, because dir_ is derived from it, and
  // then var_. On teardown the variable is restored before the directory is removed.
  ConnectorsTest() : dir_(temp_.path() / "cfg"), var_("ORVIK_CONFIG_DIR", dir_.string()) {}

  // Returns "ok" or the error string, so a whole table of cases can be compared as text.
  std::string load_error(const std::string& json) {
    orvik_test::write_file(dir_ / "personal-connectors.json", json);
    auto r = pc::storage::load_config();
    return r ? "ok" : r.error();
  }

  orvik_test::TempDir temp_;
  std::filesystem::path dir_;
  ScopedVar var_;
};

std::string service(const std::string& id, const std::string& provider, const std::string& caps,
                    const std::string& status = "connected") {
  return R"({"id":")" + id + R"(","provider":")" + provider + R"(","capabilities":[)" + caps + R"(],"status":")" +
         status + R"(","revision":1,"createdAt":"c","updatedAt":"u"})";
}

// The extra text is inserted after the services array, so it must begin with a comma.
std::string file(const std::string& services, const std::string& extra = "") {
  return R"({"version":1,"services":[)" + services + "]" + extra + "}";
}

}  // namespace

// Loading creates the config directory but never writes a default file.
TEST_F(ConnectorsTest, MissingFileGivesTheDefault) {
  auto r = pc::storage::load_config();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->version, 1u);
  EXPECT_TRUE(r->services.empty());
  EXPECT_FALSE(r->active_mail_service_id || r->active_calendar_service_id || r->calendar_preference);
  EXPECT_TRUE(std::filesystem::is_directory(dir_));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "personal-connectors.json"));
}

TEST_F(ConnectorsTest, ReadsAFullFileKeepingOrder) {
  const std::string json = R"({"unknown":{"x":[1]},"version":0,"services":[)" +
                           service("g", "google", R"("analytics","mail")", "expired") + "," +
                           R"({"id":"c","provider":"caldav","template":"custom","capabilities":["calendar"],)"
                           R"("accountEmail":null,"displayName":"Cal","status":"error","revision":7,)"
                           R"("createdAt":"2025","updatedAt":"2026","more":true})" +
                           R"(],"activeMailServiceId":"g","activeCalendarServiceId":null,)"
                           R"("calendarPreference":{"connectedServiceId":"c","defaultCalendarId":"primary"}})";
  orvik_test::write_file(dir_ / "personal-connectors.json", json);
  auto r = pc::storage::load_config();
  ASSERT_TRUE(r) << r.error();
  // A stored version of 0 comes back as 1. Unknown members at every level, such as "unknown" and
  // "more", are ignored.
  EXPECT_EQ(r->version, 1u);  // 0 reads as 1
  ASSERT_EQ(r->services.size(), 2u);
  EXPECT_EQ(r->services[0].id, "g");
  EXPECT_EQ(r->services[0].capabilities,
            (std::vector<pc::ConnectorCapability>{pc::ConnectorCapability::Analytics, pc::ConnectorCapability::Mail}));
  EXPECT_EQ(r->services[0].status, pc::ConnectorStatus::Expired);
  EXPECT_EQ(r->services[1].provider, pc::ConnectorProvider::Caldav);
  EXPECT_EQ(r->services[1].template_, pc::ConnectorTemplate::Custom);
  EXPECT_FALSE(r->services[1].account_email);
  EXPECT_EQ(r->services[1].display_name, "Cal");
  EXPECT_EQ(r->services[1].revision, 7u);
  EXPECT_EQ(r->active_mail_service_id, "g");
  EXPECT_FALSE(r->active_calendar_service_id);
  ASSERT_TRUE(r->calendar_preference);
  EXPECT_EQ(r->calendar_preference->default_calendar_id, "primary");
}

TEST_F(ConnectorsTest, ParseFailures) {
  const std::string p = "Failed to parse personal connectors config: ";
  struct Case {
    std::string json, expected;
  };
  // Each parse error carries the same prefix and keeps the reader's position text. A version given
  // as a string fails as "expected u32".
  const Case cases[] = {
      {R"({"version":1})", p + "missing field `services` at line 1 column 13"},
      {R"({"services":[]})", p + "missing field `version` at line 1 column 15"},
      {R"({"version":1,"version":1,"services":[]})", p + "duplicate field `version` at line 1 column 22"},
      {file(service("a", "yahoo", R"("mail")")),
       p + "unknown variant `yahoo`, expected one of `google`, `microsoft`, `imap_smtp`, `caldav` at line 1 column "
           "53"},
      {file(service("a", "google", R"("fax")")),
       p + "unknown variant `fax`, expected one of `mail`, `calendar`, `analytics` at line 1 column 76"},
      {R"({"version":"1","services":[]})", p + "invalid type: string, expected u32 at line 1 column 14"},
      {R"({"version":1,"services":[]} x)", p + "trailing characters at line 1 column 29"},
      {"", p + "EOF while parsing a value at line 1 column 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(load_error(c.json), c.expected) << c.json;
}

TEST_F(ConnectorsTest, ValidationRules) {
  struct Case {
    std::string json, expected;
  };
  // These cases parse cleanly and fail validation, so their messages carry no prefix and no
  // position. An id made only of whitespace, including the ideographic space, counts as missing.
  // Ids "a" and "a " are distinct, and "A" does not match "a". An expired calendar connector still
  // counts toward the limit of one. Connectors that offer only analytics do not count toward the
  // mail limit.
  const Case cases[] = {
      {file(service("a", "google", "")), "Connected service must have at least one capability"},
      {file(service(" \\u3000", "google", R"("mail")")), "Connected service id is required"},
      {file(service("a", "google", R"("mail")") + "," + service("a", "caldav", R"("calendar")")),
       "Duplicate connected service id"},
      {file(service("a", "google", R"("mail")") + "," + service("a ", "caldav", R"("calendar")")), "ok"},
      {file(service("a", "google", R"("mail","mail")")), "Duplicate connected service capability"},
      {file(service("a", "microsoft", R"("mail","analytics")")), "This connector does not provide analytics"},
      {file(service("a", "imap_smtp", R"("calendar","mail")")), "This connector does not provide calendar"},
      {file(service("a", "caldav", R"("mail")")), "This connector does not provide mail"},
      {file(service("a", "google", R"("calendar")") + "," + service("b", "caldav", R"("calendar")", "expired")),
       "Only one calendar connector is allowed"},
      {file(service("a", "google", R"("analytics")") + "," + service("b", "google", R"("analytics")") + "," +
            service("c", "google", R"("mail")") + "," + service("d", "microsoft", R"("mail")")),
       "Only one mail connector is allowed"},
      {file(service("a", "caldav", R"("calendar")"), R"(,"activeMailServiceId":"zzz")"),
       "Active connector points to a missing service"},
      {file(service("a", "caldav", R"("calendar")"), R"(,"activeMailServiceId":"a")"),
       "Active connector points to a service without the required capability"},
      {file(service("a", "caldav", R"("calendar")"), R"(,"activeCalendarServiceId":"A")"),
       "Active connector points to a missing service"},
      {file(service("a", "caldav", R"("calendar")"),
            R"(,"calendarPreference":{"connectedServiceId":"","defaultCalendarId":"x"})"),
       "Active connector points to a missing service"},
      {file(service("a", "caldav", R"("calendar")"),
            R"(,"calendarPreference":{"connectedServiceId":"a","defaultCalendarId":"  "})"),
       "Default calendar id is required"},
  };
  for (const auto& c : cases) EXPECT_EQ(load_error(c.json), c.expected) << c.json;
}

// A directory in place of the file fails while reading, before any parsing.
TEST_F(ConnectorsTest, UnreadableFiles) {
  std::filesystem::create_directories(dir_ / "personal-connectors.json");  // a folder in its place
  auto r = pc::storage::load_config();
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("Failed to read personal connectors config: ")) << r.error();
  std::filesystem::remove(dir_ / "personal-connectors.json");
  // Trailing invalid UTF-8 after valid JSON is reported as a read failure, not a parse failure.
  EXPECT_TRUE(load_error("{\"version\":1,\"services\":[]}\xFF").starts_with("Failed to read personal connectors config: "));
}

// Special files in place of the settings file are refused at once (a FIFO
// with no writer would otherwise block the worker), and the size is capped.
TEST_F(ConnectorsTest, SpecialAndOversizedFilesAreRefusedWithoutWaiting) {
  const auto target = dir_ / "personal-connectors.json";
  std::filesystem::create_directories(dir_);
  ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
  auto fifo = pc::storage::load_config();
  ASSERT_FALSE(fifo);
  EXPECT_EQ(fifo.error(), "Failed to read personal connectors config: not a regular file");
  std::filesystem::remove(target);
  // The symlink is followed, and its device target is refused just as the FIFO is.
  std::filesystem::create_symlink("/dev/zero", target);
  auto zero = pc::storage::load_config();
  ASSERT_FALSE(zero);
  EXPECT_EQ(zero.error(), "Failed to read personal connectors config: not a regular file");
  std::filesystem::remove(target);
  // 4 << 20 is 4194304 bytes. One byte over that limit is refused.
  EXPECT_EQ(load_error(std::string((4 << 20) + 1, ' ')),
            "Failed to read personal connectors config: file is larger than 4194304 bytes");
}
