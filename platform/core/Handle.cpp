/*
 * Hands out and checks the identities behind Tracked and Ref, using one table of slots shared by
 * the process. Releasing a slot puts it on a free list, and the next acquire raises its
 * generation, so handles to the former owner no longer match.
 */
#include "platform/core/Handle.h"

#include <vector>

namespace platform {
namespace {
struct Slot {
    uint32_t generation = 0;
    bool live = false;
};
struct Table {
    std::vector<Slot> slots{1}; // slot 0 is the null identity
    std::vector<uint32_t> free;
    uint64_t releases = 0;
};
Table& table() {
    static Table t;
    return t;
}
} // namespace

HandleId Liveness::acquire() {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    // Taken only after the slot list may have grown, since growth moves the slots.
    Slot& s = t.slots[index];
    ++s.generation;
    s.live = true;
    return {index, s.generation};
}

void Liveness::release(HandleId id) {
    Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& s = t.slots[id.index];
    // A second release of the same identity stops here; otherwise its slot would enter the free
    // list twice and be given to two owners.
    if (!s.live || s.generation != id.generation) return;
    s.live = false;
    t.free.push_back(id.index);
    ++t.releases;
}

uint64_t Liveness::releases() { return table().releases; }

size_t Liveness::liveCount() {
    const Table& t = table();
    // Slot 0 is never handed out, so it is left out: 5 slots with 1 free make 3 live.
    return t.slots.size() - 1 - t.free.size();
}

bool Liveness::alive(HandleId id) {
    const Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return false;
    const Slot& s = t.slots[id.index];
    return s.live && s.generation == id.generation;
}

} // namespace platform
