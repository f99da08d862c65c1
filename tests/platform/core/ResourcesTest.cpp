/*
 * Checks how resource folders are listed: names come sorted, relative to the root and without the
 * extension asked for, and a missing folder gives an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempResources.h"

using platform::Resources;

TEST(ResourcesTest, AFolderListsItsOwnFilesAndItsTreeTheSubfoldersToo) {
    TempResources res;
    for (const char* file : {"Img/UI/b.png", "Img/UI/a.png", "Img/UI/a.sprite.json", "Img/UI/Deep/er/c.png",
                             "Img/UI/Deep/d.png", "Img/Other/e.png"})
        res.write(file, "");
    using List = std::vector<std::string>;
    EXPECT_EQ(Resources::list("Img/UI", {".png"}), (List{"Img/UI/a", "Img/UI/b"}));
    // Whole paths are sorted, and the capital in "Deep" puts the subfolder before "a".
    EXPECT_EQ(Resources::listTree("Img/UI", {".png"}),
              (List{"Img/UI/Deep/d", "Img/UI/Deep/er/c", "Img/UI/a", "Img/UI/b"}));
    // Only the last extension is cut off, so ".sprite" stays in the name.
    EXPECT_EQ(Resources::listTree("Img/UI", {".json"}), (List{"Img/UI/a.sprite"}));
    EXPECT_TRUE(Resources::listTree("Img/None", {".png"}).empty());
    EXPECT_TRUE(Resources::listTree("Img/UI/../Other", {".png"}).empty()); // never outside the root
}
