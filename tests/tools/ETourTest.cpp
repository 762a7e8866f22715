/*
 * Tests the error texts and the ETour exception. ErrorText builds
 * "~caption~module~function~message~": the caption comes from the class, and the other three
 * fields are looked up by number in the string table. LogText wraps a text in a DETECTED entry.
 * ThrowTour throws such a text as an ETour and logs it first only for class 0. SplitErrorText and
 * Tools::NextTildeField take a text apart again. ThrowTourTest uses the started-log fixture so
 * that the whole log file can be compared.
 */
#include "tools/ETour.h"

#include "ErrorLogFixture.h"
#include "tools/ErrorLog.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using ToolsGUI::ErrorText;
using ToolsGUI::ETour;

// A number that no string-table text will ever use.
constexpr std::int16_t kNoText = std::numeric_limits<std::int16_t>::max();

// Classes 4 and 7 give an empty caption, and kNoText gives empty fields, yet all five tildes
// always stay. That is how "numbers without text" comes out as "~INFORMATION~~~~".
TEST(ETour, ErrorTextTakesEveryFieldFromTheStringTable) {
  struct Case {
    const char* name;
    ErrorClass cls;
    std::int16_t module, function, message;
    const char* expected;
  };
  const Case cases[] = {
      {"software", 0, 4601, 5240, 8030, "~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~"},
      {"operator", 1, 4601, 5240, 8030, "~OPERATOR ERROR~TarnelForm~BeginCommand~Bad Command~"},
      {"file warning", 5, 502, 554, 801, "~FILE WARNING~TourStream~SaveHeader~Bad Write Size~"},
      {"unknown", 8, 501, 505, 822, "~UNKNOWN ERROR~Tour~GTour~Cannot open file - it may be in use.~"},
      {"class 4 has no caption", 4, 4601, 5240, 8030, "~~TarnelForm~BeginCommand~Bad Command~"},
      {"class 7 has no caption", 7, 4201, 5252, 6040,
       "~~TourMaster~SaveTournament~Not enough memory - see Help for advice.~"},
      {"numbers without text", 3, kNoText, kNoText, kNoText, "~INFORMATION~~~~"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorText(c.cls, c.module, c.function, c.message), c.expected) << c.name;
  }
}

TEST(ETour, LogTextWrapsTheTextInADetectedEntry) {
  // The entry is "~DETECTED~module~function~", a CRLF, the text and a CRLF. An empty text still
  // gets both line ends.
  EXPECT_EQ(ToolsGUI::LogText(501, 505, "x"), "~DETECTED~Tour~GTour~\r\nx\r\n");
  EXPECT_EQ(ToolsGUI::LogText(kNoText, 505, ""), "~DETECTED~~GTour~\r\n\r\n");
}

TEST(ETour, IsARuntimeErrorWithItsClassByte) {
  // 255 is none of the classes the other tests use, and errorClass still gives back the byte as it
  // was passed.
  const ETour e(255, "~a~b~c~d~");
  const std::exception& base = e;
  EXPECT_STREQ(base.what(), "~a~b~c~d~");
  EXPECT_EQ(e.errorClass(), 255);
  EXPECT_NE(dynamic_cast<const ETour*>(&base), nullptr);
  const std::runtime_error foreign("x");
  // A plain runtime_error does not cast to ETour, so a caught exception can be told apart by its
  // dynamic type.
  EXPECT_EQ(dynamic_cast<const ETour*>(static_cast<const std::exception*>(&foreign)), nullptr);
}

class ThrowTourTest : public TestSupport::StartedLogTest {};

TEST_F(ThrowTourTest, SoftwareErrorIsLoggedBeforeAnyoneCatchesIt) {
  const std::string text = "~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~";
  try {
    ToolsGUI::ThrowTour(0, 4601, 5240, 8030);
    FAIL() << "ThrowTour returned";
  } catch (const ETour& e) {
    EXPECT_EQ(e.errorClass(), 0);
    EXPECT_EQ(e.what(), text);
    // The entry is already in the file when the catch block runs, so ThrowTour logs before it
    // throws.
    EXPECT_EQ(LogFile(), Header() + Entry(text));
  }
}

TEST_F(ThrowTourTest, OtherClassesAreThrownWithoutALogEntry) {
  // None of these classes writes an entry, so after the loop the log is still the header alone and
  // the count is 0.
  for (const ErrorClass cls : {1, 2, 3, 4, 5, 6, 8}) {
    try {
      ToolsGUI::ThrowTour(cls, 502, 554, 801);
      FAIL() << "ThrowTour returned";
    } catch (const ETour& e) {
      EXPECT_EQ(e.errorClass(), cls);
      EXPECT_EQ(e.what(), ErrorText(cls, 502, 554, 801));
    }
  }
  EXPECT_EQ(LogFile(), Header());
  EXPECT_EQ(ToolsGUI::GlobalErrorLog().count(), 0);
}

TEST(ETour, SplitErrorTextTakesAValidTextApart) {
  // The outputs start as "old" so that the test shows each one is overwritten. In the second
  // message, the fields after the fourth are ignored.
  std::string cls = "old", module = "old", function = "old", text = "old";
  for (const std::string message : {"~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~",
                                    "~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~tail~more~"}) {
    ASSERT_TRUE(ToolsGUI::SplitErrorText(message, cls, module, function, text)) << message;
    EXPECT_EQ(cls, "SOFTWARE ERROR");
    EXPECT_EQ(module, "TarnelForm");
    EXPECT_EQ(function, "BeginCommand");
    EXPECT_EQ(text, "Bad Command");
  }
}

TEST(ETour, SplitErrorTextRefusesAnythingElse) {
  const char* const messages[] = {
      "~SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command",  // no closing "~"
      "SOFTWARE ERROR~TarnelForm~BeginCommand~Bad Command~",  // no leading "~"
      "~~TarnelForm~BeginCommand~Bad Command~",               // a class 4 text
      "~SOFTWARE ERROR~~BeginCommand~Bad Command~",           // an empty field inside
      "",
      "~",
      "Cannot read line 3 of the player list",
  };
  // The outputs are reset before each message, so every refusal shows for itself that the class
  // becomes "UNKNOWN ERROR" and the other three are emptied.
  for (const char* message : messages) {
    std::string cls = "old", module = "old", function = "old", text = "old";
    EXPECT_FALSE(ToolsGUI::SplitErrorText(message, cls, module, function, text)) << message;
    EXPECT_EQ(cls, "UNKNOWN ERROR") << message;
    EXPECT_EQ(module + function + text, "") << message;
  }
}

TEST(ETour, NextTildeFieldMovesPastTheSignItFinds) {
  const std::string text = "ab~~cd";
  std::string::size_type cursor = 0;
  // From cursor 0 the search finds the "~" at index 2, returns "ab" and leaves the cursor at 3,
  // just past the sign.
  EXPECT_EQ(Tools::NextTildeField(text, cursor, text.size()), "ab");
  EXPECT_EQ(cursor, 3u);
  // Standing on a "~": an empty field, and the cursor moves past it.
  EXPECT_EQ(Tools::NextTildeField(text, cursor, text.size()), "");
  EXPECT_EQ(cursor, 4u);
  // No "~" left: empty, and the cursor stays.
  EXPECT_EQ(Tools::NextTildeField(text, cursor, text.size()), "");
  EXPECT_EQ(cursor, 4u);
  // A "~" beyond end is not seen.
  cursor = 0;
  // The search looks only at [cursor, end). With end 2 it sees "ab" and no "~", so it returns an
  // empty field and the cursor stays at 0.
  EXPECT_EQ(Tools::NextTildeField(text, cursor, 2), "");
  EXPECT_EQ(cursor, 0u);
}

}  // namespace
