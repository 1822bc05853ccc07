// XML property lists: round trip of every type, documents as other tools write them, malformed input.
#include "engine/storage/plist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "temp_dir.h"

namespace sp {
namespace {

using T = PlistValue::Type;

}  // namespace

// Failures show the document rather than the bytes of the value.
void PrintTo(const PlistValue& v, std::ostream* os) {
    // GoogleTest finds this function by argument-dependent lookup, so it has to sit in the value's
    // own namespace and not in the unnamed one. A dictionary can be the top of a document and is
    // printed as it is.
    if (v.is(PlistValue::Type::Dict)) {
        *os << formatPlist(v);
        return;
    }
    // Any other type needs a dictionary around it to form a document, so an integer 5 is shown as
    // a dictionary whose key "value" holds 5.
    PlistValue wrapper = PlistValue::makeDict();
    wrapper.set("value", v);
    *os << formatPlist(wrapper);
}

namespace {

// Builds the same tree on each call, so a test can compare a file with a second, separately built
// copy. Many entries are edge cases for the writer or the reader, not just samples of their type.
PlistValue everyType() {
    PlistValue inner = PlistValue::makeDict();
    inner.set("unlocked", PlistValue::makeBoolean(false));
    // Holds the characters that XML reserves in text or attributes, and one character of four
    // UTF-8 bytes.
    inner.set("name", PlistValue::makeString("Christmas <tree> & \"star\" 'top' 🎄"));
    PlistValue d = PlistValue::makeDict();
    d.set("title", PlistValue::makeString("Sugarplum"));
    d.set("empty", PlistValue::makeString(""));
    // Whitespace is the whole value here, so a reader that trims strings or skips blank text nodes
    // would return an empty string.
    d.set("blank", PlistValue::makeString("  \t "));
    // XML parsers turn a raw CR LF or a lone CR into LF, so the text comes back equal only if the
    // writer emits carriage returns in escaped form.
    d.set("lines", PlistValue::makeString(" first\r\nsecond\rthird\n"));
    d.set("levels", PlistValue::makeInteger(5));
    // Its magnitude is one more than the largest int64, so reading the digits as a positive number
    // and negating them afterwards would overflow.
    d.set("min", PlistValue::makeInteger(std::numeric_limits<int64_t>::min()));
    d.set("ratio", PlistValue::makeReal(0.6));
    // One third has no short decimal form; it takes up to 17 significant digits to read back as
    // the identical double.
    d.set("third", PlistValue::makeReal(1.0 / 3.0));
    d.set("unbounded", PlistValue::makeReal(-std::numeric_limits<double>::infinity()));
    d.set("first", PlistValue::makeBoolean(true));
    // Five bytes make one full base64 group and a padded one: 00 ff 10 gives AP8Q and 80 7f gives
    // gH8=, the text the file test looks for.
    d.set("bytes", PlistValue::makeData({0x00, 0xff, 0x10, 0x80, 0x7f}));
    d.set("noBytes", PlistValue::makeData({}));
    d.set("saved", PlistValue::makeDate(1766448000));  // 2025-12-23T00:00:00Z
    // One day and one second before 1970. Division that rounds toward zero gives day -1; the right
    // split is day -2 plus 86399 seconds, which is 1969-12-30T23:59:59Z.
    d.set("before1970", PlistValue::makeDate(-86401));
    d.set("list", PlistValue::makeArray({PlistValue::makeInteger(1), PlistValue::makeString("two"), inner,
                                         PlistValue::makeArray()}));
    d.set("nested", inner);
    // Keys pass through the same markup as strings, so they need escaping too.
    d.set("<key & \"quote\">", PlistValue::makeBoolean(true));
    return d;
}

TEST(Plist, EveryTypeSurvivesAWriteAndARead) {
    const PlistValue d = everyType();
    LogCapture capture;
    const PlistValue back = parsePlist(formatPlist(d), "round trip");
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(back, d);
    // The sizes must match before the loop indexes both lists with one counter. Order gets its own
    // check, so a failure there names the key.
    ASSERT_EQ(back.entries().size(), d.entries().size());
    for (size_t i = 0; i < d.entries().size(); ++i)
        EXPECT_EQ(back.entries()[i].first, d.entries()[i].first) << "keys keep their order";
}

TEST(Plist, FileRoundTripIsAtomicAndReadable) {
    test::TempDir dir;
    const std::string path = dir.file("LevelInfo.plist");
    ASSERT_TRUE(writePlistFile(path, everyType()));
    EXPECT_EQ(readPlistFile(path), everyType());
    const std::string text = *Files::readFile(path);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix and not merely that the text occurs.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(text.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""), std::string::npos);
    EXPECT_NE(text.find("<date>2025-12-23T00:00:00Z</date>"), std::string::npos);
    EXPECT_NE(text.find("<date>1969-12-30T23:59:59Z</date>"), std::string::npos);
    EXPECT_NE(text.find("<data>AP8QgH8=</data>"), std::string::npos);
}

TEST(Plist, ReadsADocumentAsOtherToolsWriteIt) {
    // The raw string starts right at the XML declaration, because nothing, not even a line break,
    // may come before it. The body mixes a comment, padded numbers, base64 split over lines, CDATA
    // and a repeated key.
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- levels of the map -->
<dict>
	<key>count</key>
	<integer> 5 </integer>
	<key>scale</key>
	<real>0.59999999999999998</real>
	<key>hello</key>
	<data>
	SGVs
	bG8=
	</data>
	<key>note</key>
	<string>snow &amp; <![CDATA[<ice>]]></string>
	<key>count</key>
	<integer>6</integer>
	<key>flag</key><true/>
</dict>
</plist>
)";
    LogCapture capture;
    const PlistValue d = parsePlist(xml, "LevelInfo.plist");
    EXPECT_TRUE(capture.lines().empty());
    // The document has six key elements, but count occurs twice, which leaves five entries.
    ASSERT_EQ(d.entries().size(), 5u);
    EXPECT_EQ(d.find("count")->asInteger(), 6) << "a repeated key keeps the last value";
    // The 17-digit text in the document and the literal 0.6 name the same double.
    EXPECT_DOUBLE_EQ(d.find("scale")->asReal(), 0.6);
    // The line breaks and tabs inside the element are skipped: SGVs decodes to Hel and bG8= to lo.
    EXPECT_EQ(d.find("hello")->asData(), (std::vector<uint8_t>{'H', 'e', 'l', 'l', 'o'}));
    // The value joins an escaped text run and a CDATA section; markup inside CDATA is plain text,
    // so the angle brackets stay.
    EXPECT_EQ(d.find("note")->asString(), "snow & <ice>");
    EXPECT_TRUE(d.find("flag")->asBoolean());
    EXPECT_EQ(d.find("missing"), nullptr);
}

TEST(Plist, AnEmptyDictionaryIsNotAnError) {
    LogCapture capture;
    const PlistValue d = parsePlist("<plist version=\"1.0\"><dict/></plist>", "empty");
    EXPECT_TRUE(d.is(T::Dict));
    EXPECT_TRUE(d.entries().empty());
    // Malformed input also yields an empty dictionary, so the silent log is what tells a valid
    // empty document from a broken one.
    EXPECT_TRUE(capture.lines().empty());
}

TEST(Plist, MalformedInputGivesAnEmptyDictionaryAndOneLogLine) {
    std::string deep = "<plist><dict><key>k</key>";
    for (int i = 0; i < 100; ++i) deep += "<array>";
    // The arrays are closed again so that the XML itself is well formed and the nesting limit is
    // the only reason left to refuse it.
    for (int i = 0; i < 100; ++i) deep += "</array>";
    deep += "</dict></plist>";
    struct Case {
        const char* name;
        std::string xml;
        // Text the log line must contain, so that a case cannot pass by failing for another
        // reason. For example, 9223372036854775808 is one past the largest int64 and has to be
        // reported as a bad integer, not wrapped or clamped.
        const char* reason;
    } cases[] = {
        {"empty", "", "XML error"},
        {"not xml", "isMusicOn = true", "XML error"},
        {"unclosed", "<plist><dict><key>a</key><string>b</string>", "XML error"},
        {"binary plist", std::string("bplist00\xd1\x01\x02", 11), "XML error"},
        {"other root", "<settings><dict/></settings>", "top element is not <plist>"},
        {"array root", "<plist><array/></plist>", "exactly one <dict>"},
        {"two dicts", "<plist><dict/><dict/></plist>", "exactly one <dict>"},
        {"value without key", "<plist><dict><string>x</string></dict></plist>", "without <key>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>", "without a value"},
        {"unknown element", "<plist><dict><key>a</key><float>1</float></dict></plist>", "unknown element <float>"},
        {"bad integer", "<plist><dict><key>a</key><integer>12abc</integer></dict></plist>", "bad integer"},
        {"integer overflow", "<plist><dict><key>a</key><integer>9223372036854775808</integer></dict></plist>",
         "bad integer"},
        {"hex integer", "<plist><dict><key>a</key><integer>0x10</integer></dict></plist>", "bad integer"},
        {"empty integer", "<plist><dict><key>a</key><integer/></dict></plist>", "bad integer"},
        {"bad real", "<plist><dict><key>a</key><real>0.6.1</real></dict></plist>", "bad real"},
        {"bad date", "<plist><dict><key>a</key><date>2025-02-30T00:00:00Z</date></dict></plist>", "bad date"},
        {"local date", "<plist><dict><key>a</key><date>2025-12-23T10:00:00</date></dict></plist>", "bad date"},
        {"bad base64", "<plist><dict><key>a</key><data>SGVs*G8=</data></dict></plist>", "bad base64"},
        {"base64 after padding", "<plist><dict><key>a</key><data>SG==VsbG8</data></dict></plist>", "bad base64"},
        {"text in true", "<plist><dict><key>a</key><true>yes</true></dict></plist>", "must be empty"},
        {"element in string", "<plist><dict><key>a</key><string><b/></string></dict></plist>", "holds elements"},
        {"element in key", "<plist><dict><key><b/></key><true/></dict></plist>", "holds elements"},
        {"too deep", deep, "nested deeper"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one line tied to a single document.
        LogCapture capture;
        const PlistValue d = parsePlist(c.xml, "bad.plist");
        // Nothing read before the error is kept: the unclosed case has a complete entry for a and
        // still gives no entries.
        EXPECT_TRUE(d.is(T::Dict) && d.entries().empty()) << c.name;
        ASSERT_EQ(capture.lines().size(), 1u) << c.name;
        EXPECT_NE(capture.lines()[0].find("Property list bad.plist is malformed"), std::string::npos) << c.name;
        EXPECT_NE(capture.lines()[0].find(c.reason), std::string::npos) << c.name << ": " << capture.lines()[0];
    }
}

TEST(Plist, AMissingFileLogsAndGivesAnEmptyDictionary) {
    test::TempDir dir;
    LogCapture capture;
    EXPECT_EQ(readPlistFile(dir.file("LevelInfo.plist")), PlistValue::makeDict());
    EXPECT_EQ(capture.count("Property list not found"), 1);
}

TEST(Plist, TypedAccessorsGiveEmptyValuesForOtherTypes) {
    // The text looks like a number on purpose: accessors do not parse strings, so it reads as 0.
    const PlistValue s = PlistValue::makeString("5");
    EXPECT_EQ(s.asInteger(), 0);
    EXPECT_EQ(s.asReal(), 0.0);
    EXPECT_FALSE(s.asBoolean());
    EXPECT_TRUE(s.asData().empty());
    // The one conversion tested here is integer to real. The next lines show that integers do not
    // become text and dates do not become integers.
    EXPECT_EQ(PlistValue::makeInteger(3).asReal(), 3.0);
    EXPECT_EQ(PlistValue::makeInteger(3).asString(), "");
    EXPECT_EQ(PlistValue::makeDate(7).asInteger(), 0) << "a date is not an integer";
}

}  // namespace
}  // namespace sp
