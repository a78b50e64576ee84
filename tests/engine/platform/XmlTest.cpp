/*
 * Exercises the XML wrapper through its handles: what Parse accepts, how names and values are
 * matched, whether written text reads back, and how long a handle stays usable. A failed lookup, a
 * refused change and a failed Parse all give something that tests as false, so calls can be
 * chained without checks between them.
 */
#include "engine/platform/Xml.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(Xml, RefusesWhatIsNotOneWellFormedDocument) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep.insert(deep.size(), "<a>");
    for (int i = 0; i < 100000; ++i) deep += "</a>";
    // The last text is well formed but nested 100000 deep, and is refused as well.
    for (const std::string text :
         {"", "QmFzZTY0", "<a>", "<a></b>", "<a/><b/>", "oops<a/>", "<a/>oops", deep.c_str()}) {
        std::string error;
        EXPECT_FALSE(XmlNode::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
    EXPECT_EQ(XmlNode::Parse("\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- c --><a>x<b>y</b></a>\n").Text(), "xy");
}

TEST(Xml, NamesAndValuesAreComparedAndNeverInterpreted) {
    const XmlNode root = XmlNode::Parse(R"(<r><s id="1"/><s id="' or '1'='1"><m>7</m></s></r>)");
    EXPECT_EQ(root.ChildWith("s", "id", "' or '1'='1").Text(), "7");
    EXPECT_FALSE(root.ChildWith("s", "id", "2"));
    // The first s has no m, so Find must go on to the second.
    EXPECT_EQ(root.Find("s/m").Text(), "7");
    for (const char* name : {"*", "..", "s[1]", "1a", "a b", "a><b", ""}) {
        EXPECT_FALSE(root.Find(name)) << name;
        EXPECT_FALSE(root.AppendChild(name)) << name;
        EXPECT_FALSE(root.SetAttribute(name, "x")) << name;
    }
}

TEST(Xml, WritesWhatItReadsBack) {
    // The line break matters in the attribute: written raw, a parser would read it back as a
    // space.
    const std::string awkward = "<&\"'> \xC3\xA9\n";
    const XmlNode root = XmlNode::NewDocument("r");
    root.SetAttribute("a", awkward);
    root.AppendChild("t").SetText(awkward);
    root.AppendCopy(XmlNode::Parse("<c><d>1</d></c>"));

    const XmlNode read = XmlNode::Parse(root.OuterXml());
    EXPECT_EQ(read.Attribute("a"), awkward);
    EXPECT_EQ(read.Child("t").Text(), awkward);
    EXPECT_EQ(read.Child("c").InnerXml(), "<d>1</d>");
}

TEST(Xml, AHandleOutlivesItsRootAndItsRemoval) {
    // The root handle is a temporary, so from here on inner alone keeps the document alive.
    const XmlNode inner = XmlNode::Parse("<r><a><b>kept</b></a><c><d>too</d></c></r>").Find("a/b");
    const XmlNode replaced = inner.Root().Find("c/d");
    inner.Root().RemoveChild(inner.Parent());
    // SetText drops the child d, to which replaced still points. Its text stays readable, but it
    // no longer has a parent.
    replaced.Parent().SetText("new");

    EXPECT_EQ(inner.Root().OuterXml(), "<r><c>new</c></r>");
    EXPECT_EQ(inner.Text() + replaced.Text(), "kepttoo");
    EXPECT_FALSE(replaced.Parent());
}

TEST(Xml, ANullHandleReadsAsEmptyAndIgnoresWrites) {
    const XmlNode none;
    none.SetText("x");
    none.RemoveChild(none);
    EXPECT_FALSE(none.SetAttribute("a", "x") || none.AppendChild("a") || none.Parent() || none.Root() ||
                 none.Find("a/b"));
    EXPECT_EQ(none.Name() + none.Text() + none.OuterXml(), "");
}
