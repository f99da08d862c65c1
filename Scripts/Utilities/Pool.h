#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utilities/PoolBound.h"
#include "Utilities/PoolList.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"

// A pool of reusable objects: free ones handed out oldest first, used ones in hand-out order.
// When it runs dry it makes AddSize objects at once. The pool never destroys an object.
// PreSize and AddSize are held to kPoolBound. Handing out and taking back cost the same however
// many objects the pool holds (the first hand-out after something was destroyed looks through
// the lists once, see ForgetDestroyed).
template <class T>
class Pool {
public:
    using Action = std::function<void(T)>;
    using CreateFunc = std::function<T()>;
    using CanReleaseFunc = std::function<bool(T)>;

    PoolList<T> FreeList;
    PoolList<T> UsedList;
    Action OnGet;
    Action OnRelease;
    CreateFunc Create;
    Action KeepFunc;
    int PreSize = 0;
    int AddSize = 5;
    std::string PoolName;
    CanReleaseFunc CanRelease;

    Pool(Action onGet = {}, Action onRelease = {}, CreateFunc create = {}, CanReleaseFunc canRelease = {})
        : OnGet(std::move(onGet)), OnRelease(std::move(onRelease)), Create(std::move(create)),
          CanRelease(std::move(canRelease)) {
        if (!Create) Create = [] { return New(); };
    }
    virtual ~Pool() = default;

    static T New() { return T{}; }

    int Size() const { return size_; }
    // Objects destroyed since the pool last looked are not counted.
    int FreeCount() const { return LiveIn(FreeList); }
    int UsedCount() const { return LiveIn(UsedList); }

    // Makes sure of PreSize free objects; objects in use are not counted.
    void InitPrePool(Action keep) {
        ForgetDestroyed();
        KeepFunc = std::move(keep);
        const int preSize = WithinPoolBound(PreSize, PoolName, "PreSize");
        while (static_cast<int>(FreeList.size()) < preSize) FreeList.push_back(Make());
    }

    T Get() {
        ForgetDestroyed();
        if (FreeList.empty()) {
            platform::Log::message(PoolName + " CurSize:" + std::to_string(size_) +
                                   " Used:" + std::to_string(UsedList.size()));
            const int addSize = WithinPoolBound(AddSize, PoolName, "AddSize");
            for (int i = 0; i < addSize; ++i) FreeList.push_back(Make());
            if (FreeList.empty()) throw std::runtime_error(PoolName + ": the pool is empty and makes no objects");
        }
        T element = FreeList.front();
        UsedList.moveToBack(element, FreeList);
        if (OnGet) OnGet(element);
        return element;
    }

    // Ignores objects that are not in use here (already free, or of another pool).
    void Release(T element) {
        if (!IsSet(element) || !UsedList.contains(element)) return;
        if (OnRelease) OnRelease(element);
        FreeList.moveToBack(element, UsedList); // unless the action took it back itself
    }

    // Whether the object is one this pool has handed out and not had back.
    bool InUse(const T& element) const { return IsSet(element) && UsedList.contains(element); }

    // Objects of a scene that was unloaded (or destroyed otherwise) are gone; the pool forgets
    // them. The lists are looked through only when something was destroyed since the last look.
    void ForgetDestroyed() {
        if constexpr (kHoldsHandles) {
            const uint64_t releases = platform::Liveness::releases();
            if (releases == releasesSeen_) return;
            releasesSeen_ = releases;
            auto gone = [](const T& e) { return !IsSet(e); };
            FreeList.erase_if(gone);
            UsedList.erase_if(gone);
        }
    }

    // Takes every used object back; the size count starts again from 0.
    virtual void ClaarAll() {
        ForgetDestroyed();
        PoolList<T> used = std::move(UsedList);
        UsedList.clear();
        while (!used.empty()) {
            T element = used.front();
            if (OnRelease) OnRelease(element);
            FreeList.moveToBack(element, used);
        }
        size_ = 0;
    }

protected:
    T Make() {
        T element = Create();
        if (KeepFunc) KeepFunc(element);
        ++size_;
        return element;
    }
    // Handles to engine objects, which can be destroyed under the pool.
    static constexpr bool kHoldsHandles = requires(const T& element) { element.wasSet(); };
    // Whether a value stands for an object at all: a handle of a destroyed object does not.
    static bool IsSet(const T& element) {
        if constexpr (kHoldsHandles) return static_cast<bool>(element);
        else return true;
    }
    static int LiveIn(const PoolList<T>& list) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const T& e) { return IsSet(e); }));
    }
    int size_ = 0;
    uint64_t releasesSeen_ = 0;
};
