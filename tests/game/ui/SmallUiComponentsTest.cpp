#include "FPS.h"
#include "UI/UIImgReplacer.h"
#include "platform/core/Document.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

// The sprite replacer's table is built once per process: each test starts without it and
// leaves none behind for the tests that read the game's own sprites.
class ImgReplacerTest : public EngineTest {
protected:
    ImgReplacerTest() { UIImgReplacer::ImgDict.reset(); }
    ~ImgReplacerTest() override { UIImgReplacer::ImgDict.reset(); }

    UIImgReplacer* replacer(const std::string& imgId, bool withImage = true) {
        std::string image = withImage ? R"({"type": "Image"}, )" : "";
        auto doc = Document::parse("replacer", R"({"objects": [{"name": "Icon", "components": [)" + image +
                                                   R"({"type": "UIImgReplacer", "fields": {"ImgID": ")" + imgId +
                                                   R"("}}]}]})");
        return engine->instantiate(*doc)->getComponent<UIImgReplacer>();
    }
    static SpriteRef shown(const UIImgReplacer& r) { return r.object().getComponent<Image>()->sprite; }

    TempResources res;
};

TEST_F(ImgReplacerTest, ReplacersShareOneTableOfEverySpriteUnderTheFolderBuiltOnce) {
    res.sprite("Img/UI/Plate");
    res.sprite("Img/UI/Badges/Star");
    res.sprite("Img/Other/Moon");
    UIImgReplacer* first = replacer("Plate");
    ASSERT_NE(UIImgReplacer::ImgDict, nullptr);
    const auto* table = UIImgReplacer::ImgDict.get();
    EXPECT_EQ(table->size(), 2u); // the subfolder's sprite too, nothing from elsewhere
    ASSERT_NE(shown(*first), nullptr);
    EXPECT_EQ(shown(*first)->path, "Img/UI/Plate");

    res.sprite("Img/UI/Late"); // made after the table: it is not in it
    UIImgReplacer* second = replacer("Star");
    EXPECT_EQ(UIImgReplacer::ImgDict.get(), table);
    EXPECT_EQ(shown(*second)->path, "Img/UI/Badges/Star");
    LogCapture log;
    replacer("Late");
    EXPECT_TRUE(log.contains(LogLevel::Error, "ImgID Late not found in ImgDict"));
}

TEST_F(ImgReplacerTest, ALaterSpriteOfTheSameNameReplacesAnEarlierOne) {
    res.sprite("Img/UI/Plate");
    res.sprite("Img/UI/Zed/Plate");
    EXPECT_EQ(shown(*replacer("Plate"))->path, "Img/UI/Zed/Plate");
}

TEST_F(ImgReplacerTest, AMissingOrUnknownNameIsLoggedAndLeavesTheImageAsItWas) {
    res.sprite("Img/UI/Plate");
    struct Case {
        const char* imgId;
        const char* line;
    };
    for (const Case& c :
         {Case{"", "ImgID is null or empty on Icon"}, Case{"Gone", "ImgID Gone not found in ImgDict"}}) {
        SCOPED_TRACE(c.imgId);
        LogCapture log;
        UIImgReplacer* r = replacer(c.imgId);
        EXPECT_EQ(shown(*r), nullptr);
        EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{c.line});
    }
}

// The replacer needs an image on its object: one comes with it.
TEST_F(ImgReplacerTest, AReplacerWithoutAnImageGetsOne) {
    res.sprite("Img/UI/Plate");
    UIImgReplacer* r = replacer("Plate", false);
    ASSERT_NE(r->object().getComponent<Image>(), nullptr);
    EXPECT_EQ(shown(*r)->path, "Img/UI/Plate");
}

class FpsLabelTest : public EngineTest, public ::testing::WithParamInterface<bool> {};

// The label never shows a rate: it is switched off at start unless asked to show.
TEST_P(FpsLabelTest, TheLabelStaysOnlyWhenAskedToShow) {
    const bool show = GetParam();
    auto doc = Document::parse("fps", R"({"objects": [{"name": "FPS", "components": [
        {"type": "TextLabel", "fields": {"text": "FPS"}},
        {"type": "FPS", "fields": {"bShowFPS": )" +
                                          std::string(show ? "true" : "false") + "}}]}]}");
    SceneObject& label = *engine->instantiate(*doc);
    EXPECT_TRUE(label.activeSelf()); // until its start
    frames(3);
    EXPECT_EQ(label.activeSelf(), show);
    EXPECT_EQ(label.getComponent<TextLabel>()->getText(), "FPS");
}

INSTANTIATE_TEST_SUITE_P(Shown, FpsLabelTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });
