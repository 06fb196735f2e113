/*
 * Checks the conversions between comma-separated text and lists with tables of input and expected
 * output. Splitting keeps each piece as written, while integer decoding drops the pieces it cannot
 * read and keeps the rest in order.
 */
#include "model/text_list.h"

#include <gtest/gtest.h>

using game::TextList;

namespace {

TEST(TextListTest, SplitKeepsEmptyAndUntrimmedPiecesButBlankTextGivesNone) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // Blankness is judged on the whole text: three spaces give no pieces, yet "a," gives "a" and
    // an empty piece after the comma.
    for (const Case& c : std::vector<Case>{{"0,1", {"0", "1"}},
                                           {"0, 1", {"0", " 1"}},
                                           {"Ann,,Bob", {"Ann", "", "Bob"}},
                                           {"   ", {}},
                                           {"", {}},
                                           {"solo", {"solo"}},
                                           {"a,", {"a", ""}}})
        EXPECT_EQ(TextList::SplitUnlessBlank(c.text), c.pieces) << '"' << c.text << '"';
}

TEST(TextListTest, IntListsRoundTripWithDuplicatesAndOrder) {
    std::vector<int> list{1, 5, 5, -2, 23};
    EXPECT_EQ(TextList::EncodeInts(list), "1,5,5,-2,23");
    EXPECT_EQ(TextList::DecodeInts(TextList::EncodeInts(list)), list);
    EXPECT_EQ(TextList::EncodeInts({}), "");
}

TEST(TextListTest, DecoderSkipsPiecesThatAreNotDecimalIntegers) {
    struct Case {
        std::string text;
        std::vector<int> values;
    };
    // A bad piece is dropped alone: 99999999999 does not fit a 32-bit int, but the 1 after it
    // survives. A piece that only starts with digits, such as 12abc, gives nothing rather than 12.
    for (const Case& c : std::vector<Case>{{"1,,4", {1, 4}},
                                           {"1,x,7", {1, 7}},
                                           {"2.5,3", {3}},
                                           {" 8 ,+9", {8, 9}},
                                           {"99999999999,1", {1}},
                                           {"", {}},
                                           {"0x10,12abc,5", {5}}})
        EXPECT_EQ(TextList::DecodeInts(c.text), c.values) << '"' << c.text << '"';
}

}  // namespace
