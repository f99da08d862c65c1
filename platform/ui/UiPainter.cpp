/*
 * Walks a canvas's object tree and appends its draws in painting order. paint() passes the opacity
 * down by value, so a group affects its own subtree and not its siblings; imageDraw() and
 * textDraw() each build one entry with its rectangle sent through the projection, and the add
 * lambda gives it the outline and source name. A missing or disabled image or text is skipped, but
 * the object's children are still visited.
 */
#include "platform/ui/UiPainter.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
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

UiDraw imageDraw(const SceneObject& o, const Image& image, float opacity, const UiProjection& projection) {
    UiDraw d;
    d.kind = UiDraw::Kind::Image;
    d.rect = projection.map(screenRectOf(o));
    d.sprite = image.sprite;
    Color color = image.color;
    // The pressed tint multiplies the image's own colour: 0.8 under a tint of 0.5 gives 0.4.
    if (const auto* button = shownComponent<Button>(o); button && button->isPressed())
        color = tinted(color, button->pressedColor);
    d.color = faded(color, opacity);
    // Without a fill method the image is drawn whole, whatever its fill amount.
    d.fill = image.fillMethod == FillMethod::None ? 1 : image.fillAmount();
    d.radialFill = image.fillMethod == FillMethod::Radial;
    return d;
}

UiDraw textDraw(const SceneObject& o, const TextLabel& label, float opacity, const UiProjection& projection) {
    UiDraw d;
    d.kind = UiDraw::Kind::Text;
    d.rect = projection.map(screenRectOf(o));
    d.color = faded(label.color, opacity);
    // A text without a '<' holds no tag, and is drawn as it is without parsing (which allocates).
    if (label.richText && label.text.find('<') != std::string::npos) {
        // The base passed in is already faded, so coloured stretches, whose alpha is multiplied by
        // the base's, fade with their groups too. Runs are kept only when some style differs;
        // otherwise the plain text and d.color say it all.
        RichText rich = RichText::parse(label.text, d.color);
        d.text = std::move(rich.plain);
        if (rich.styled) d.runs = std::move(rich.runs);
    } else {
        d.text = label.text;
    }
    d.fontSize = label.fontSize * o.lossyScale().y * projection.scale;
    d.align = label.align;
    return d;
}

void paint(const SceneObject& o, float opacity, DrawList& draws, const UiProjection& projection) {
    if (!o.activeInHierarchy()) return;
    // Clamping keeps a group from raising the opacity it inherits: 0.5 inside 0.5 gives 0.25. The
    // early return below relies on this.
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
    if (const auto* image = shownComponent<Image>(o)) add(imageDraw(o, *image, opacity, projection));
    if (const auto* label = shownComponent<TextLabel>(o); label && !label->text.empty())
        add(textDraw(o, *label, opacity, projection));
    for (const auto& child : o.children()) paint(*child, opacity, draws, projection);
}
} // namespace

UiProjection UiProjection::through(const Camera& camera, Vec2 screen) {
    Vec3 bottomLeft = camera.viewportToWorld({0, 0, 0});
    Vec3 topRight = camera.viewportToWorld({1, 1, 0});
    float height = topRight.y - bottomLeft.y;
    // One scale, taken from the height, serves both axes: a view 10 units high on 1080 pixels
    // gives 108 pixels per unit. A view without height gets scale 0 instead of a division by zero.
    return {bottomLeft.xy(), height > 0 ? screen.y / height : 0};
}

Rect UiProjection::map(Rect r) const {
    return {(r.x - origin.x) * scale, (r.y - origin.y) * scale, r.width * scale, r.height * scale};
}

void paintCanvas(const Canvas& canvas, DrawList& draws, const UiProjection& projection) {
    paint(canvas.object(), 1, draws, projection);
}

} // namespace platform
