/*
 * Parses label text with colour and bold tags and checks the plain text and the styled runs that
 * come out. Text outside a tag takes the base colour passed to parse, and anything not recognised
 * as a tag stays in the text, letter for letter.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using namespace platform;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
} // namespace

TEST(RichTextTest, ColourAndBoldTagsSplitTheTextIntoStyledRuns) {
    RichText r = RichText::parse("Deal <color=#FF0000>+20%</color> <b>damage</b>", kWhite);
    EXPECT_EQ(r.plain, "Deal +20% damage");
    EXPECT_TRUE(r.styled);
    ASSERT_EQ(r.runs.size(), 4u);
    EXPECT_EQ(r.runs[0].text, "Deal ");
    EXPECT_EQ(r.runs[1].text, "+20%");
    EXPECT_EQ(r.runs[1].color, kRed);
    // The space between the two tags is a run of its own, as its style differs from both
    // neighbours.
    EXPECT_EQ(r.runs[2].text, " ");
    EXPECT_EQ(r.runs[3].text, "damage");
    EXPECT_TRUE(r.runs[3].bold);
    EXPECT_EQ(r.runs[3].color, kWhite);
}

TEST(RichTextTest, NestingOverlapAndOpenTagsKeepEachOthersStyle) {
    RichText r = RichText::parse("<color=#00FF0080><b>a</color>b</b><color=#0000FF>c", {1, 1, 1, 0.5f});
    EXPECT_EQ(r.plain, "abc");
    ASSERT_EQ(r.runs.size(), 3u);
    // Hex 80 is 128, so the alpha is 128 / 255 * 0.5, about 0.25. A six-digit colour counts as
    // opaque, which leaves the last run at 0.5.
    EXPECT_EQ(r.runs[0].color, (Color{0, 1, 0, 128.0f / 255.0f * 0.5f})); // the tag's alpha times the label's
    EXPECT_TRUE(r.runs[0].bold);
    EXPECT_EQ(r.runs[1].color, (Color{1, 1, 1, 0.5f})); // the colour closed, bold goes on
    EXPECT_TRUE(r.runs[1].bold);
    EXPECT_EQ(r.runs[2].color, (Color{0, 0, 1, 0.5f})); // open to the end
    EXPECT_FALSE(r.runs[2].bold);
}

TEST(RichTextTest, WhatIsNoTagOfOursStaysAsWritten) {
    const char* cases[] = {
        "Wave 3",           "a < b > c", "<i>tilted</i>",   "<color=red>x</color>", "<color=#12345>x",
        "stray </b> close", "<b",        "<color=#GG0000>x"};
    for (const char* text : cases) {
        RichText r = RichText::parse(text, kWhite);
        EXPECT_FALSE(r.styled) << text;
        EXPECT_EQ(r.plain, text);
    }
    // The five-digit colour is refused, so its closing tag has nothing to close and stays as text
    // too.
    RichText closedOnly = RichText::parse("<color=#12345>x</color>", kWhite);
    EXPECT_EQ(closedOnly.plain, "<color=#12345>x</color>");
}
