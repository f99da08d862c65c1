/*
 * Parses label markup in one pass. At a '<', run() offers the text up to the next '>' to tag(),
 * which either changes the style stack or refuses; emit() adds each ordinary character to the last
 * run, or opens a new run when the style on top differs. The two stacks change together: styles_
 * stays one longer than kinds_, with the base style at the bottom.
 */
#include "platform/ui/RichText.h"

#include <optional>

namespace platform {
namespace {
std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA"; the alpha is multiplied by the base's.
std::optional<Color> hexColor(std::string_view s, float baseAlpha) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Two digits make a channel: "#FF8000" gives 1, 128/255 and 0, and alpha stays 1 before the
    // base's is applied.
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        auto hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (!hi || !lo) return std::nullopt;
        channels[c] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3] * baseAlpha};
}

struct Style {
    Color color;
    bool bold;
    bool operator==(const Style&) const = default;
};

class Parser {
public:
    explicit Parser(Color base) : base_{base, false} { styles_.push_back(base_); }

    RichText run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
            if (close != std::string_view::npos && tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            // After a refused tag just the '<' is emitted and the scan resumes behind it, so
            // "<<b>" yields a '<' and then opens bold.
            emit(text[i]);
            ++i;
        }
        return std::move(out_);
    }

private:
    // Applies a tag's body; false when it is no tag of ours.
    bool tag(std::string_view body) {
        Style now = styles_.back();
        if (body == "b") return push({now.color, true}, kBold);
        if (body.starts_with("color=")) {
            // The alpha is taken against the base rather than the enclosing colour, so nested
            // colour tags do not compound it.
            auto c = hexColor(body.substr(6), base_.color.a);
            return c && push({*c, now.bold}, kColor);
        }
        if (body == "/b") return pop(kBold);
        if (body == "/color") return pop(kColor);
        return false;
    }

    enum Kind { kBold, kColor };
    bool push(Style s, Kind k) {
        styles_.push_back(s);
        kinds_.push_back(k);
        return true;
    }
    // Closes the innermost open tag of that kind; the tags opened inside it stay open.
    bool pop(Kind k) {
        for (size_t i = kinds_.size(); i-- > 0;) {
            if (kinds_[i] != k) continue;
            kinds_.erase(kinds_.begin() + static_cast<long>(i));
            // The base occupies index 0, so the style of open tag i is at i + 1.
            styles_.erase(styles_.begin() + static_cast<long>(i) + 1);
            rebuild(i);
            return true;
        }
        return false;
    }
    // The styles from an index on, after a tag below them closed.
    void rebuild(size_t from) {
        // Each tag still open keeps the property it set and takes the other from the style below,
        // which must already be corrected, hence the upward order. In "<b><color=#FF0000>x</b>y"
        // the y stays red but is no longer bold.
        for (size_t i = from; i < kinds_.size(); ++i) {
            Style below = styles_[i];
            Style& s = styles_[i + 1];
            if (kinds_[i] == kBold) s.color = below.color;
            else s.bold = below.bold;
        }
    }

    void emit(char c) {
        Style s = styles_.back();
        out_.plain += c;
        if (!(s == base_)) out_.styled = true;
        if (out_.runs.empty() || !(Style{out_.runs.back().color, out_.runs.back().bold} == s))
            out_.runs.push_back({"", s.color, s.bold});
        out_.runs.back().text += c;
    }

    Style base_;
    std::vector<Style> styles_; // the base, then one per open tag
    std::vector<Kind> kinds_;   // the open tags
    RichText out_;
};
} // namespace

RichText RichText::parse(std::string_view text, Color base) { return Parser(base).run(text); }

} // namespace platform
