// Test helper: asks the top-level window with the given title to close, as a window manager's
// close button does (WM_DELETE_WINDOW). Usage: x_close_window TITLE. Exit 0 when sent.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

// Qt sets _NET_WM_NAME (UTF-8) and WM_NAME; either one names the window.
bool HasTitle(Display* display, Window window, const char* title) {
    // Starts as false and stays so when the window has no name, so an untitled window is skipped
    // like one with another title.
    bool match = false;
    XTextProperty property;
    if (XGetWMName(display, window, &property) && property.value) {
        // The whole title must match, byte for byte and case for case; a part of it is not enough.
        match = std::strcmp(reinterpret_cast<const char*>(property.value), title) == 0;
        XFree(property.value);
    }
    return match;
}

// Searches depth first: a child is tested before its own subtree, and the first match ends every
// loop on the way up. The parent itself is not tested. 0 means no match or a failed query.
Window Find(Display* display, Window parent, const char* title) {
    Window root, up, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        found =
            HasTitle(display, children[i], title) ? children[i] : Find(display, children[i], title);
    }
    // The list belongs to this call and is freed only now, because the loop reads it. It is null
    // for a window without children.
    if (children) {
        XFree(children);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TITLE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_close_window: cannot open the display\n");
        return 1;
    }
    const Window window = Find(display, DefaultRootWindow(display), argv[1]);
    if (!window) {
        std::fprintf(stderr, "x_close_window: no window titled \"%s\"\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes Xlib read the data as longs, hence data.l below.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; this hands it to the server.
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
