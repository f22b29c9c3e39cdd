/*
 * Talks to the X server through xcb to search for, raise, name and read windows. Each public
 * function that takes or returns a window id builds a Display for that one call and asks through
 * it; its destructor sends what is still queued and closes the connection if it opened one.
 * Another program may destroy its window between two requests, so the read helpers turn a missing
 * reply into an empty value. For a widget, an event filter owned by the widget sets the class
 * again through the function that takes an id.
 */
#include "platform/desktop/TopLevelWindow.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace zdesktop {

namespace {

// xcb allocates replies with malloc, so free has to release them. A failed request gives null,
// which the pointer holds without calling free.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T *r) { return Reply<T>(r, &std::free); }

// The display for the duration of one call: the application's own connection when it runs
// on X (setting a connection up costs a round trip to the server and reading its setup),
// else one of its own to the display named by DISPLAY.
class Display {
public:
    Display() {
        // qGuiApp is null before the application object exists, and the interface is null when Qt
        // does not run on X; both cases go on to the separate connection below.
        if (auto *x11 =
                qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
            connection_ = x11->connection();
        if (!connection_ && !qEnvironmentVariableIsEmpty("DISPLAY")) {
            connection_ = xcb_connect(nullptr, nullptr);
            owned_ = true;
            // xcb_connect returns an object even when it fails, so the error is asked for and the
            // object must still be disconnected. The null left behind makes this Display test
            // false and its destructor do nothing.
            if (xcb_connection_has_error(connection_)) {
                xcb_disconnect(connection_);
                connection_ = nullptr;
            }
        }
        // Read from the setup data the connection already holds, without a round trip; it is the
        // root of the first screen listed.
        if (connection_)
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~Display() {
        if (!connection_)
            return;
        // xcb queues requests that expect no reply. Without the flush, a map or raise on the
        // application's connection could wait until something else flushes it.
        xcb_flush(connection_);
        if (owned_)
            xcb_disconnect(connection_);
    }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    explicit operator bool() const { return connection_ != nullptr; }
    xcb_connection_t *c() const { return connection_; }
    xcb_window_t root() const { return root_; }

    // With onlyIfExists the server makes no new atom: a name it does not know gives XCB_ATOM_NONE,
    // for which property() and windows() return empty without asking the server.
    xcb_atom_t atom(const char *name, bool onlyIfExists = true) const {
        auto r = reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, onlyIfExists, std::strlen(name), name),
            nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
        if (property == XCB_ATOM_NONE)
            return QByteArray();
        // The length counts units of four bytes, so at most 256 KiB is read. A property that is
        // not set has format 0 and ends as empty below.
        auto r = reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, false, window, property, type, 0, 1 << 16),
            nullptr));
        if (!r || r->format != 8)
            return QByteArray();
        return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    }

    QList<xcb_window_t> windows(xcb_window_t window, xcb_atom_t property) const {
        QList<xcb_window_t> list;
        if (property == XCB_ATOM_NONE)
            return list;
        auto r = reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, false, window, property, XCB_ATOM_WINDOW, 0, 1 << 16),
            nullptr));
        if (!r || r->format != 32)
            return list;
        const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(r.get()));
        // The value length is in bytes and an id takes four: 12 bytes give 3 windows.
        const int count = xcb_get_property_value_length(r.get()) / 4;
        for (int i = 0; i < count; ++i)
            list.append(ids[i]);
        return list;
    }

    QList<xcb_window_t> children(xcb_window_t window) const {
        QList<xcb_window_t> list;
        auto r =
            reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!r)
            return list;
        const xcb_window_t *ids = xcb_query_tree_children(r.get());
        for (int i = 0; i < xcb_query_tree_children_length(r.get()); ++i)
            list.append(ids[i]);
        return list;
    }

    bool exists(xcb_window_t window) const {
        auto r = reply(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        // For an unknown id the server answers with an error, which arrives here as a null reply.
        return r != nullptr;
    }

    QString className(xcb_window_t window) const {
        // WM_CLASS: instance name NUL class name NUL.
        const QList<QByteArray> parts =
            property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        // "xterm" NUL "XTerm" NUL splits into "xterm", "XTerm" and an empty last piece, so index 1
        // is the class. An unset property has fewer than two pieces and gives an empty string.
        return parts.size() >= 2 ? QString::fromLatin1(parts.at(1)) : QString();
    }

    QString title(xcb_window_t window) const {
        const QByteArray utf8 = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
        if (!utf8.isEmpty())
            return QString::fromUtf8(utf8);
        return QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    }

    // The windows that applications created as top-level ones: the window manager's client
    // list when there is one, else the root's children and the windows framed inside them.
    QList<xcb_window_t> topLevels() const {
        QList<xcb_window_t> list = windows(root_, atom("_NET_CLIENT_LIST"));
        if (!list.isEmpty())
            return list;
        // Both levels are needed because many window managers put the application's window inside
        // a frame: the frame is listed first, then the window in it.
        for (xcb_window_t child : children(root_)) {
            list.append(child);
            list.append(children(child));
        }
        return list;
    }

private:
    xcb_connection_t *connection_ = nullptr;
    bool owned_ = false;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

// Re-applies the class name when the widget's native window is (re-)created.
class ClassNameKeeper : public QObject {
public:
    // The window becomes the parent, so Qt deletes the keeper together with it.
    ClassNameKeeper(QWidget *window, const QString &className)
        : QObject(window), className_(className) {}
    void apply(QWidget *window) {
        // internalWinId does not create a native window, so a widget without one is left alone
        // until an event reports it. The cast selects the overload for ids; the one for widgets
        // would add another keeper.
        if (window->testAttribute(Qt::WA_WState_Created) && window->internalWinId())
            SetWindowClass(static_cast<WindowId>(window->internalWinId()), className_);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            apply(static_cast<QWidget *>(watched));
        // False lets the event go on to the widget; the keeper only listens.
        return false;
    }

private:
    QString className_;
};

} // namespace

WindowId FindTopLevelWindow(const QString &className, const QString &title) {
    Display display;
    if (!display)
        return 0;
    for (xcb_window_t window : display.topLevels()) {
        // The title is fetched only once the class matches, which spares the round trips for the
        // other windows.
        if (display.className(window).compare(className, Qt::CaseInsensitive) == 0 &&
            display.title(window) == title)
            return window;
    }
    return 0;
}

// True means that the window existed and the requests were issued, not that the window manager
// followed them.
bool BringToFront(WindowId window) {
    Display display;
    if (!display || window == 0 || !display.exists(window))
        return false;
    xcb_map_window(display.c(), window);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(display.c(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    const xcb_atom_t active = display.atom("_NET_ACTIVE_WINDOW");
    if (active != XCB_ATOM_NONE) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = active;
        message.data.data32[0] = 2; // from a pager: honoured without a user-time check
        message.data.data32[1] = XCB_CURRENT_TIME;
        // Sent to the root with both substructure masks, because a window manager listens there;
        // the window to activate is named inside the message.
        xcb_send_event(display.c(), false, display.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
    }
    return true;
}

bool SetWindowClass(WindowId window, const QString &className) {
    Display display;
    if (!display || window == 0)
        return false;
    QByteArray value = className.toLatin1();
    value.append('\0');
    value.append(className.toLatin1());
    value.append('\0');
    // The checked form lets xcb_request_check wait for the server's verdict, so a window that is
    // gone gives false. For "App" the value is "App" NUL "App" NUL, eight bytes.
    auto cookie = xcb_change_property_checked(
        display.c(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
        static_cast<uint32_t>(value.size()), value.constData());
    xcb_generic_error_t *error = xcb_request_check(display.c(), cookie);
    std::free(error);
    return error == nullptr;
}

void SetWindowClass(QWidget *window, const QString &className) {
    if (!window)
        return;
    // The filter serves native windows made later; the direct call serves one that already exists.
    auto *keeper = new ClassNameKeeper(window, className);
    window->installEventFilter(keeper);
    keeper->apply(window);
}

QString WindowClassOf(WindowId window) {
    Display display;
    return display ? display.className(window) : QString();
}

QString WindowTitleOf(WindowId window) {
    Display display;
    return display ? display.title(window) : QString();
}

} // namespace zdesktop
