/*
 * Checks how attributes are read as numbers, how long handles stay valid and which documents are
 * refused.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/io/Xml.h"

namespace quintara {
namespace {

TEST(Xml, NumbersAreReadLenientlyAndSaturate) {
    const Xml element = Xml::create("e");
    const std::pair<const char*, int> cases[] = {
        {"63.5", 63}, {"-2.9", -2}, {"", 0},   {"12abc", 0},
        {" 7  ", 7},  {"nan", 0},   {"+3", 3}, {"99999999999", INT_MAX}};
    // Fractions are cut towards zero and blanks around a number ignored, but other text behind the
    // digits makes the whole value 0. The last text stays in the attribute and is read again
    // below.
    for (const auto& [text, number] : cases) {
        element.set("n", text);
        EXPECT_EQ(element.getInt("n"), number) << text;
    }
    EXPECT_EQ(element.getInt64("n"), 99'999'999'999);
    element.increase("n", 20);
    EXPECT_EQ(element.getInt("n"), INT_MAX);
}

TEST(Xml, AHandleKeepsItsDocumentAndACopyIsItsOwn) {
    // The parsed document is a temporary, so from here on the handle alone keeps it alive.
    const Xml child = Xml::parse("<a><!-- note --><b n='1'>x &amp; y</b></a>")->child("b");
    const Xml copy = child.copy();
    child.set("n", 2);
    EXPECT_EQ(copy.toFileText(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<b n=\"1\">x &amp; y</b>");
}

TEST(Xml, BrokenAndAbsurdDocumentsAreRefused) {
    std::string deep;
    // Well formed, so its depth of 100 is the one reason to refuse it.
    for (int i = 0; i < 100; ++i) deep = "<a>" + deep + "</a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), std::string("true"), deep}) {
        EXPECT_FALSE(Xml::parse(text)) << text;
    }
}

}  // namespace
}  // namespace quintara
