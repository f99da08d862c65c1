#include "platform/headless/InputScript.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace platform {
namespace {
constexpr int kThumbPointer = 9;
constexpr float kThumbReach = 150; // pixels the thumb drags from its touch point
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text with every byte that is not printable ASCII written as \xNN: what a script holds is
// echoed in error messages, and must not reach the terminal as control sequences.
std::string printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

struct Parser {
    std::vector<TimedInput> events;
    Vec2 stickPoint{280, 380};
    std::map<int, Vec2> lastPointer;
    bool thumbDown = false;
    double lastTime = 0;
    int lastTimedLine = 0;
    int lineNo = 0; // of the line being read
    std::string error;

    bool fail(const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + printable(what);
        return false;
    }

    void add(double t, InputEvent e) { events.push_back({t, e}); }

    // A blank line, the stick point, or a time and the command at that time.
    bool parseLine(int n, std::string line) {
        lineNo = n;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string first;
        if (!(in >> first)) return true; // blank
        if (first == "stickpoint") return stickpoint(in) && rest(in);
        double t;
        if (!time(first, t)) return false;
        std::string cmd;
        if (!(in >> cmd)) return fail("a command must follow the time");
        return command(cmd, t, in) && rest(in);
    }

    bool command(const std::string& cmd, double t, std::istringstream& in) {
        if (cmd == "key") return key(t, in);
        if (cmd == "tap") return tap(t, in);
        if (cmd == "pointer") return pointer(t, in);
        if (cmd == "stick") return stick(t, in);
        return fail("unknown command '" + cmd + "'");
    }

    bool stickpoint(std::istringstream& in) {
        if (!(in >> stickPoint.x >> stickPoint.y)) return fail("stickpoint needs <x> <y>");
        return true;
    }

    // The line's time: a number of seconds, 0 or more, not before the last timed line's.
    bool time(const std::string& text, double& t) {
        try {
            size_t used = 0;
            t = std::stod(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
        } catch (const std::exception&) {
            return fail("expected a time in seconds, found '" + text + "'");
        }
        if (!(t >= 0) || !std::isfinite(t)) return fail("the time must be 0 or more");
        // A line out of order would run at another moment than the one it is read at.
        if (lastTimedLine && t < lastTime)
            return fail("the time " + text + " comes before the time of line " + std::to_string(lastTimedLine) +
                        "; the lines must be in time order");
        lastTime = t;
        lastTimedLine = lineNo;
        return true;
    }

    bool keyNamed(const std::string& name, Key& k) {
        k = keyFromName(name);
        return k != Key::Unknown || fail("unknown key '" + name + "'");
    }

    bool key(double t, std::istringstream& in) {
        std::string dir, name;
        Key k;
        if (!(in >> dir >> name)) return fail("key needs down|up <Key>");
        if (!keyNamed(name, k)) return false;
        if (dir == "down") add(t, {InputEvent::Type::KeyDown, k});
        else if (dir == "up") add(t, {InputEvent::Type::KeyUp, k});
        else return fail("key needs down or up, found '" + dir + "'");
        return true;
    }

    bool tap(double t, std::istringstream& in) {
        std::string name;
        Key k;
        if (!(in >> name)) return fail("tap needs <Key>");
        if (!keyNamed(name, k)) return false;
        add(t, {InputEvent::Type::KeyDown, k});
        add(t + 0.05, {InputEvent::Type::KeyUp, k});
        return true;
    }

    bool pointer(double t, std::istringstream& in) {
        std::string dir;
        int id;
        if (!(in >> dir >> id)) return fail("pointer needs down|move|up <id>");
        if (id < 0 || id > 31) return fail("pointer ids run from 0 to 31");
        InputEvent e{InputEvent::Type::PointerDown, Key::Unknown, id};
        if (dir == "up") {
            if (!pointerUp(e, in)) return false;
        } else {
            if (dir == "move") e.type = InputEvent::Type::PointerMove;
            else if (dir != "down") return fail("pointer needs down, move or up, found '" + dir + "'");
            if (!(in >> e.screen.x >> e.screen.y)) return fail("pointer " + dir + " needs <x> <y>");
            lastPointer[id] = e.screen;
        }
        add(t, e);
        return true;
    }

    // Without a position the pointer lifts where it last was.
    bool pointerUp(InputEvent& e, std::istringstream& in) {
        e.type = InputEvent::Type::PointerUp;
        e.screen = lastPointer[e.pointer];
        float x, y;
        if (!(in >> x)) {
            in.clear();
            return true;
        }
        if (!(in >> y)) return fail("pointer up takes <x> <y> or nothing");
        e.screen = {x, y};
        return true;
    }

    bool stick(double t, std::istringstream& in) {
        float dx, dy;
        if (!(in >> dx >> dy)) return fail("stick needs <dx> <dy>");
        Vec2 dir = Vec2{dx, dy}.normalised();
        if (dir.sqrLength() == 0) {
            if (thumbDown) add(t, {InputEvent::Type::PointerUp, Key::Unknown, kThumbPointer, stickPoint});
            thumbDown = false;
        } else {
            if (!thumbDown) add(t, {InputEvent::Type::PointerDown, Key::Unknown, kThumbPointer, stickPoint});
            thumbDown = true;
            add(t, {InputEvent::Type::PointerMove, Key::Unknown, kThumbPointer, stickPoint + dir * kThumbReach});
        }
        return true;
    }

    // Nothing may follow a command.
    bool rest(std::istringstream& in) {
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "'");
        return true;
    }
};
} // namespace

std::optional<InputScript> InputScript::parse(std::string_view text, std::string& error) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size()); // as some editors save it
    Parser p;
    for (int lineNo = 1; !text.empty(); ++lineNo) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!p.parseLine(lineNo, std::string(line))) {
            error = p.error;
            return std::nullopt;
        }
    }
    InputScript s;
    s.events = std::move(p.events);
    // Lines come in time order; a tap's release, a moment after its line, may fall after later lines.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const TimedInput& a, const TimedInput& b) { return a.time < b.time; });
    return s;
}

} // namespace platform
