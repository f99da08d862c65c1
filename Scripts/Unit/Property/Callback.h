#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

// A change callback that can be compared, so that it can be removed again: a member function
// of a target object (equal when target and member are the same), or a free callable with a
// token of its own (equal only to its copies).
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T>
    Callback(T* target, void (T::*method)(Args...))
        : target_(target), invoke_([target, method](Args... a) { (target->*method)(a...); }) {
        key_.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        key_ += typeid(T).name();
    }

    explicit Callback(std::function<void(Args...)> fn) : invoke_(std::move(fn)) {
        static std::uint64_t nextToken = 0;
        std::uint64_t token = ++nextToken;
        key_.assign(reinterpret_cast<const char*>(&token), sizeof(token));
    }

    explicit operator bool() const { return bool(invoke_); }
    void operator()(Args... a) const { invoke_(a...); }
    bool operator==(const Callback& o) const { return target_ == o.target_ && key_ == o.key_; }

private:
    const void* target_ = nullptr;
    std::function<void(Args...)> invoke_;
    std::string key_;
};

// (old value, new value) of a property.
using PropertyCallback = Callback<float, float>;
// The new value of a resource.
using ResourceCallback = Callback<float>;

// Removes the last occurrence of a callback from a list; nothing when it is absent.
template <class List, class Cb>
void RemoveLast(List& list, const Cb& cb) {
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if (*it == cb) {
            list.erase(it);
            return;
        }
    }
}
