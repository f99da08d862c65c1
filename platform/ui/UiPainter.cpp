#include "platform/ui/UiPainter.h"

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {
Color faded(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }
Color tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

template <class T>
const T* shownComponent(const SceneObject& o) {
    const T* c = o.getComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

UiDraw imageDraw(const SceneObject& o, const Image& image, float opacity) {
    UiDraw d;
    d.kind = UiDraw::Kind::Image;
    d.rect = screenRectOf(o);
    d.sprite = image.sprite;
    Color color = image.color;
    if (const auto* button = shownComponent<Button>(o); button && button->isPressed())
        color = tinted(color, button->pressedColor);
    d.color = faded(color, opacity);
    d.fill = image.fillMethod == FillMethod::None ? 1 : image.fillAmount();
    d.radialFill = image.fillMethod == FillMethod::Radial;
    return d;
}

UiDraw textDraw(const SceneObject& o, const TextLabel& label, float opacity) {
    UiDraw d;
    d.kind = UiDraw::Kind::Text;
    d.rect = screenRectOf(o);
    d.color = faded(label.color, opacity);
    // A text without a '<' holds no tag, and is drawn as it is without parsing (which allocates).
    if (label.richText && label.text.find('<') != std::string::npos) {
        RichText rich = RichText::parse(label.text, d.color);
        d.text = std::move(rich.plain);
        if (rich.styled) d.runs = std::move(rich.runs);
    } else {
        d.text = label.text;
    }
    d.fontSize = label.fontSize * o.lossyScale().y;
    d.align = label.align;
    return d;
}

void paint(const SceneObject& o, float opacity, DrawList& draws) {
    if (!o.activeInHierarchy()) return;
    if (const auto* group = shownComponent<PanelGroup>(o)) opacity *= clamp01(group->opacity);
    if (opacity <= 0) return; // nothing below can show
    const auto* outline = shownComponent<Outline>(o);
    auto add = [&](UiDraw d) {
        if (outline) {
            d.outline = faded(outline->effectColor, opacity);
            d.outlineWidth = outline->effectDistance * o.lossyScale().y;
        }
        d.source = o.name();
        draws.ui.push_back(std::move(d));
    };
    if (const auto* image = shownComponent<Image>(o)) add(imageDraw(o, *image, opacity));
    if (const auto* label = shownComponent<TextLabel>(o); label && !label->text.empty())
        add(textDraw(o, *label, opacity));
    for (const auto& child : o.children()) paint(*child, opacity, draws);
}
} // namespace

void paintCanvas(const Canvas& canvas, DrawList& draws) { paint(canvas.object(), 1, draws); }

} // namespace platform
