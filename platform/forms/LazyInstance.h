#pragma once
// The one global instance of a long-lived window, created the first time it is used rather
// than at start-up:
//
//   extern zforms::LazyInstance<TFLocFunc> FLocFunc;    // in the window's header
//   zforms::LazyInstance<TFLocFunc> FLocFunc;           // in its unit
//   FLocFunc->ShowModal();                              // created here on first use
//
// It reads like the plain pointer it replaces: it converts to T* (null while nothing has
// asked for it, so FormAberto, comparisons and `delete` work as before), and assigning a
// pointer installs or forgets an instance (the window's destructor assigns nullptr).

namespace zforms {

template <class T> class LazyInstance {
public:
    LazyInstance() = default;
    LazyInstance(const LazyInstance &) = delete;
    LazyInstance &operator=(const LazyInstance &) = delete;

    // The instance, created (with no arguments) when there is none.
    T &get() {
        if (!instance_)
            instance_ = new T();
        return *instance_;
    }
    T *operator->() { return &get(); }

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
