/*
 * Pins down the shared helpers for text, numbers, dates, XML and angles by feeding them fixed
 * input and comparing with literal results. No test opens a session or a save, and each builds
 * what it needs, so their order does not matter. The table-driven parser, date and attribute tests
 * stream the failing input, since the line number alone would not tell which case broke. Malformed
 * text is expected to yield zero, false or a default date, so callers need no error path.
 */
#include <gmock/gmock.h>

#include "core/shared/Formats.h"
#include "core/shared/Geometry.h"
#include "core/shared/Service.h"
#include "core/shared/Text.h"
#include "core/shared/XmlHelpers.h"

using namespace engine;
using namespace SharedCode;

namespace {

TEST(Parsers, ReadWhatIsWellFormedAndGiveZeroForTheRest) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseInt("-7"), -7);
    // 2147483648 is one above the largest int and gives 0, neither wrapped nor clamped. A comma is
    // refused here although ParseFloat takes it.
    for (const char* text : {"", "4.0", "1,000", "12x", "+-1", "+", "2147483648"}) EXPECT_EQ(ParseInt(text), 0) << text;
    EXPECT_EQ(ParseLong("5000000000"), 5'000'000'000);
    EXPECT_EQ(ParseFloat("1,250.5"), 1250.5f);
    EXPECT_EQ(ParseFloat("1E-05"), 1e-5f);
    // The number 1e99 does not fit a float. Like nan and inf it must become 0, so that nothing
    // infinite gets into later sums.
    for (const char* text : {"", "abc", "nan", "inf", "1e99"}) EXPECT_EQ(ParseFloat(text), 0.f) << text;
    for (const char* text : {"1", "2", " TRUE "}) EXPECT_TRUE(ParseBool(text)) << text;
    // Since "2" is true and "-1" is false, the rule is not simply "anything but zero".
    for (const char* text : {"0", "-1", "yes", "", "False"}) EXPECT_FALSE(ParseBool(text)) << text;
}

TEST(Parsers, ReadDatesInBothForms) {
    const DateTime afternoon{2014, 3, 9, 15, 4, 5};
    // The fraction .25 is dropped, and in the slash form the month stands first: 3/9 is the ninth
    // of March.
    for (const char* text : {"2014-03-09T15:04:05.25Z", "2014-03-09 15:04:05", "3/9/2014 3:04:05 PM"})
        EXPECT_EQ(ParseDateTime(text), afternoon) << text;
    EXPECT_EQ(FormatDateTime(afternoon), "3/9/2014 3:04:05 PM");
    // Half past midnight is hour 0 inside and must come out as 12 again. The two-digit year is
    // accepted too.
    EXPECT_EQ(FormatLongTime(ParseDateTime("3/9/14 12:30 am")), "12:30:00 AM");
    // A valid day with a bad time gives the default date as a whole, not the day alone.
    for (const char* text : {"", "soon", "2/30/2014", "2014-03-09T", "3/9/2014 25:00"})
        EXPECT_EQ(ParseDateTime(text), DateTime()) << text;
}

TEST(Formats, GroupRoundAndHideFloatNoise) {
    EXPECT_EQ(FormatWhole(-1234567), "-1,234,567");
    // The sign must not count as a digit, or a comma would follow it: "-,123".
    EXPECT_EQ(FormatWhole(-123), "-123");
    EXPECT_EQ(FormatWhole(std::int64_t{5'000'000'001}), "5,000,000,001");
    // A half goes up to 3, where rounding to even would give 2. Below, -0.2 rounds to zero and
    // must lose its sign.
    EXPECT_EQ(FormatWhole(2.5f), "3");
    EXPECT_EQ(FormatWhole(-0.2f), "0");
    EXPECT_EQ(FormatDecimals(1249.999f), "1,250.00");
    // The nearest float to 2.675 lies just below it, so rounding its exact value would print 2.67.
    EXPECT_EQ(FormatDecimals(2.675f), "2.68");
    EXPECT_EQ(FormatFloat(95.25f), "95.25");
    EXPECT_EQ(FormatFloat(1234567.f), "1234567");
    // Seven significant digits are kept: 1234567 still fits, while eight digits are rounded and
    // switch to the exponent form.
    EXPECT_EQ(FormatFloat(12345678.f), "1.234568E+07");
    EXPECT_EQ(FormatFloat(1e-5f), "1E-05");
    EXPECT_EQ(FormatShortest(54.999996f), "55");
    EXPECT_EQ(FormatShortest(2.5f), "2.5");
    EXPECT_EQ(FormatShortest(100.f), "100");
    EXPECT_EQ(FormatShortest(0.f), "0");
}

TEST(Text, WrapsCaptionsAndComparesVersions) {
    // Each word keeps a space behind it, even the last, and the 4 is no strict limit: "bb cc"
    // stays on one line.
    EXPECT_EQ(FormatCaption("aa bb cc", 4), "aa \nbb cc ");
    EXPECT_EQ(FormatCaption("aaa b\nb ccc", 4), "aaa b\nb ccc ");
    // Parts compare as numbers, so 10 beats 9, though as text "1.10" would come first.
    EXPECT_EQ(CompareVersion("1.10", "1.9"), 1);
    EXPECT_EQ(CompareVersion("2.0", "2.0.1"), -1);
    // Empty, missing and non-numeric parts count as 0, so both sides amount to 1.0.0.0.
    EXPECT_EQ(CompareVersion("1.x", "1..0.0"), 0);
}

TEST(ServiceText, CheckStringsSumUtf16Units) {
    // The units add up to 97 + 98 + 99 = 294.
    EXPECT_EQ(CreateSerial("abc"), "524579502");
    EXPECT_EQ(CreateSerial(""), "480");
    // One UTF-16 unit, though two bytes in UTF-8, whose sum would be 195 + 169 = 364.
    EXPECT_EQ(CreateSerial("\u00e9"), "513513502");               // 233
    EXPECT_EQ(CreateSerial("\U0001F680"), "557491513502491491");  // 0xD83D + 0xDE80 = 112317
}

TEST(ServiceText, EscapesInLowerCaseAndBack) {
    EXPECT_EQ(EscapeUrl("a b&c"), "a+b%26c");
    // Escaping is not idempotent: the second pass turns "+" into "%2b" and "%" into "%25".
    EXPECT_EQ(EscapeUrl(EscapeUrl("a b&c")), "a%2bb%2526c");
    EXPECT_EQ(EscapeUrl("<\u00e9>\n~*()-_."), "%3c%c3%a9%3e%0a~*()-_.");
    std::string everyByte;
    // The counter is an int because an unsigned char would wrap before 256 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(UnescapeUrl(EscapeUrl(everyByte)), everyByte);
    // Only a percent sign with two hex digits is decoded, in either case; a broken or cut-off one
    // stays as it is.
    EXPECT_EQ(UnescapeUrl("%zz%2E%4"), "%zz.%4");
}

TEST(XmlHelpers, AttributesAreOverwrittenOnlyUnderTheirCondition) {
    using enum SetAttributeCondition;
    // Each row holds the old value, the condition, the new value and the result. With no old
    // value, even -1 is written under IfNewValueGreater, so a missing attribute is not taken for
    // 0. IfNewValue replaces "0" but keeps "480".
    const std::tuple<const char*, SetAttributeCondition, const char*, const char*> cases[] = {
        {"100", IfNewValueGreater, "90", "100"}, {"100", IfNewValueGreater, "150", "150"},
        {"", IfNewValueGreater, "-1", "-1"},     {"60.5", IfNewValueLesser, "75", "60.5"},
        {"", IfNewValueLesser, "75", "75"},      {"a", None, "", "a"},
        {"a", None_AllowBlank, "", ""},          {"0", IfNewValue, "5", "5"},
        {"480", IfNewValue, "5", "480"}};
    for (const auto& [before, condition, value, after] : cases) {
        const XmlNode node = XmlNode::NewDocument("n");
        if (*before) node.SetAttribute("a", before);
        SetAttributeValue(node, "a", value, condition);
        EXPECT_EQ(node.Attribute("a"), after) << before << " then " << value;
    }
}

TEST(XmlHelpers, PathsCreateOnlyWhatIsMissing) {
    const XmlNode root = XmlNode::Parse("<r><a><b>abc</b></a></r>");
    // A blank value leaves the text "abc" alone, the empty step in "a//c" is skipped, and "no
    // name" cannot be an element name, so nothing is created for it.
    SetNodeValue(root, "a/b", "");
    SetNodeValue(root, "a//c", 7);
    SetNodeValue(root, "no name", 1);
    EXPECT_EQ(root.OuterXml(), "<r><a><b>abc</b><c>7</c></a></r>");
    // The default 5 is for a missing node only; text that is no number reads as 0.
    EXPECT_EQ(GetNodeValue_Int(root.Find("a/b"), 5), 0);
    EXPECT_EQ(GetNodeValue_Int(root.Find("a/d"), 5), 5);
}

TEST(Geometry, AnglesWrapAndStepTheShortWay) {
    // Exactly 360 stays 360, while -360 becomes 0, so both ends of the range can occur.
    for (const auto& [angle, wrapped] :
         {std::pair{-30.f, 330.f}, {725.f, 5.f}, {360.f, 360.f}, {0.f, 0.f}, {-360.f, 0.f}})
        EXPECT_EQ(WrapDegrees(angle), wrapped);
    EXPECT_EQ(CalculateDistanceToAngle(350.f, 10.f), 20.f);
    EXPECT_EQ(CalculateDistanceToAngle(0.f, 360.f), 0.f);
    EXPECT_EQ(StepAngle(350.f, 10.f, 5.f), 355.f);
    // The gap is 20 degrees, less than the step of 30, so the step ends on the target instead of
    // overshooting to 20.
    EXPECT_EQ(StepAngle(350.f, 10.f, 30.f), 10.f);
    EXPECT_EQ(StepAngle(10.f, 350.f, 5.f), 5.f);
    // The offset (3, 0, 4) has length 5, so speed 10 scales it by 2. The depth counts in the
    // length but is then dropped, leaving (6, 0, 0).
    EXPECT_TRUE(Near(CalculateVelocity2D({3, 0, 4}, {}, 10.f), {6, 0, 0}));
    EXPECT_TRUE(Near(GetCircumferencePoints3(2.f, {1, 1, 5}, 90.f), {3, 1, 5}));
}

TEST(Geometry, ASpreadIsASymmetricFanFromTheClockwiseSide) {
    // The 30 degrees are divided by the number of shots: 30 / 2 = 15 apart and 30 / 3 = 10 apart,
    // centred on 90.
    const std::vector<float> fans[] = {{90.f}, {82.5f, 97.5f}, {80.f, 90.f, 100.f}};
    for (const auto& bearings : fans) {
        const auto fan = GetSpreadVelocities({0, 10, 0}, static_cast<int>(bearings.size()), -30.f);
        // This must stop the test, since the loop below indexes the bearings by the size of the
        // fan.
        ASSERT_EQ(fan.size(), bearings.size());
        for (std::size_t i = 0; i < fan.size(); ++i) {
            EXPECT_NEAR(Bearing(fan[i]), bearings[i], 1e-3f);
            EXPECT_NEAR(Length(fan[i]), 10.f, 1e-4f);
        }
    }
}

}  // namespace
