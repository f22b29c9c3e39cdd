#pragma once
// The one global instance of a long-lived window, created the first time it is used rather
// than at start-up:
//
//   extern zforms::LazyInstance<TFLocFunc> FLocFunc;    // in the window's header
//   zforms::LazyInstance<TFLocFunc> FLocFunc;           // in its unit
//   FLocFunc.get(dm).ShowModal();                       // created here on first use
//
// Otherwise it reads like the plain pointer it replaces: it converts to T* (null while nothing
// has asked for it, so FormAberto, comparisons and `delete` work as before), `->` reaches the
// existing instance, and assigning a pointer installs or forgets an instance (the window's
// destructor assigns nullptr).

#include <utility>

namespace zforms {

template <class T> class LazyInstance {
public:
    LazyInstance() = default;
    LazyInstance(const LazyInstance &) = delete;
    LazyInstance &operator=(const LazyInstance &) = delete;

    // The instance, created from `args` when there is none (an existing one ignores them).
    template <class... Args> T &get(Args &&...args) {
        if (!instance_)
            instance_ = new T(std::forward<Args>(args)...);
        return *instance_;
    }
    // The existing instance, as through the plain pointer (there must be one).
    T *operator->() const { return instance_; }

    // The instance if one exists, without creating it.
    operator T *() const { return instance_; }
    LazyInstance &operator=(T *instance) {
        instance_ = instance;
        return *this;
    }

private:
    T *instance_ = nullptr;
};

} // namespace zforms
