/*
 * Sets or clears the "above" state of a widget's window by talking to the X server over Qt's own
 * connection. A visible window is changed by a message to the root window, a hidden one by
 * rewriting its state property, to which the first path hands over. Without an X11 connection or a
 * native window, both do nothing.
 */
#include "ui/stay_on_top.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstring>
#include <vector>

namespace zonaro {

namespace {

xcb_connection_t* x11Connection()
{
    // Null when Qt runs on another platform, such as Wayland. The connection stays Qt's, so
    // nothing here closes it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // Waits for the server's answer. The 0 asks it to create an unknown name; errors are dropped
    // and show up as a null reply.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* reply =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

}  // namespace

void setKeptAbove(QWidget* window, bool above)
{
    xcb_connection_t* connection = x11Connection();
    // Tested before winId(), which would otherwise create the native window.
    if (!connection || !window->windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!window->isVisible()) {
        keepAboveWhenShown(window, above);
        return;
    }
    // The request the window manager takes for a managed window (EWMH):
    // a client message to the root window.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = internAtom(connection, "_NET_WM_STATE");
    event.data.data32[0] = above ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    // data32[2] stays 0 from the initialiser: the message changes one state only.
    event.data.data32[1] = internAtom(connection, "_NET_WM_STATE_ABOVE");
    event.data.data32[3] = 1;  // from a normal application
    xcb_send_event(connection, 0, rootOf(connection, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // xcb buffers requests, so without this the message could wait unsent.
    xcb_flush(connection);
}

void keepAboveWhenShown(QWidget* window, bool above)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window->windowHandle())
        return;
    // A window that is not mapped carries its state as a property, which
    // the manager reads when it maps it; Qt adds its own states to it.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t aboveAtom = internAtom(connection, "_NET_WM_STATE_ABOVE");
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    // A property not yet set has format 0 and leaves the list empty. The length is in bytes: 12
    // give 3 atoms.
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    // Only now, since data points into the reply.
    std::free(reply);
    // Erasing first serves both cases: clearing, and adding without a duplicate.
    std::erase(atoms, aboveAtom);
    if (above)
        atoms.push_back(aboveAtom);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

}  // namespace zonaro
