// The tray unit with the desktop's real protocols, in a real X server with
// openbox (tests/ui/tray/in_desktop.sh): a StatusNotifierWatcher of its own
// on a private session bus, read and driven over that bus as a panel does;
// a real XEmbed tray (trayer) that the icon docks into; and the window
// manager's _NET_WM_STATE_ABOVE. Every wait ends on what it waits for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "support/temp_dir.h"
#include "tray_support.h"

namespace zonaro::test {
namespace {

// Upper bound in milliseconds for a wait. The waits return as soon as their condition holds, so
// the full minute is spent only when a test fails. callOverBus uses the same value as the timeout
// of its bus calls.
constexpr int WaitMs = 60000;

// ---- The session bus, as a panel reads it -------------------------------------

// A connection of its own, so that every call goes through the bus to the
// program's connection.
QDBusConnection observer()
{
    // Qt keeps connections by name: the first call opens this one, and later calls get the same
    // connection back instead of opening another.
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tray-test-observer"));
}

// Sends a call and handles events until its answer is there (the program
// answers on this thread).
QDBusMessage callOverBus(const QDBusMessage& call)
{
    // The call has to be asynchronous. A blocking one would stop the very thread that must run the
    // program's answer, and could end only by its timeout.
    QDBusPendingCallWatcher watcher(observer().asyncCall(call, WaitMs));
    if (!watcher.isFinished()) {
        // The finished signal also comes for an error or a timeout, so this loop needs no timer of
        // its own.
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return watcher.reply();
}

// Reads one property through the standard Properties interface. A failed call gives an invalid
// QVariant, which the callers' conversions turn into an empty string or list.
QVariant property(const QString& service, const QString& path, const QString& interface, const QString& name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = callOverBus(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get returns its value wrapped in a D-Bus variant, so it is unwrapped once here and callers
    // see the plain value.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

struct Item {
    QString service;
    QString path;
};

std::vector<Item> registeredItems()
{
    const QVariant value = property(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("RegisteredStatusNotifierItems"));
    std::vector<Item> items;
    for (const QString& entry : value.toStringList()) {
        // An entry is the service name directly followed by the object path. For example
        // ":1.7/StatusNotifierItem" splits at the first slash into ":1.7" and
        // "/StatusNotifierItem", the slash staying with the path.
        const qsizetype slash = entry.indexOf(QLatin1Char('/'));
        items.push_back({entry.left(slash), entry.mid(slash)});
    }
    return items;
}

// The item's tooltip: (icon name, icon pixmaps, title, text); the title.
QString toolTipTitle(const Item& item)
{
    const QVariant value = property(item.service, item.path, QStringLiteral("org.kde.StatusNotifierItem"),
                                    QStringLiteral("ToolTip"));
    // The const matters: on a const QDBusArgument the begin and end calls read, while the
    // non-const overloads are for writing a message.
    const auto argument = value.value<QDBusArgument>();
    QString iconName, title, text;
    argument.beginStructure();
    argument >> iconName;
    argument.beginArray();
    // The title lies behind the pixmaps, and the argument can be read only from front to back.
    // Each pixmap is therefore read in full and dropped; an empty array skips the loop.
    while (!argument.atEnd()) {
        int width = 0, height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
    }
    argument.endArray();
    argument >> title >> text;
    argument.endStructure();
    return title;
}

// Gives the object path of the item's menu. The menu is served by the same service as the item, so
// item.service with this path addresses the menu calls.
QString itemMenuPath(const Item& item)
{
    return property(item.service, item.path, QStringLiteral("org.kde.StatusNotifierItem"),
                    QStringLiteral("Menu"))
        .value<QDBusObjectPath>()
        .path();
}

// The id is what the menu's Event call takes to name an entry; the label is only what the tests
// search for and compare.
struct MenuEntry {
    int id = 0;
    QString label;
    bool separator = false;
};

// The menu's top level as the panel gets it (com.canonical.dbusmenu).
std::vector<MenuEntry> menuEntries(const Item& item)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(item.service, itemMenuPath(item),
                                       QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
    // Parent 0 is the menu's root and depth 1 asks for its direct children only. The list limits
    // the answer to the two properties that are read below.
    call << 0 << 1 << QStringList{QStringLiteral("label"), QStringLiteral("type")};
    const QDBusMessage reply = callOverBus(call);
    std::vector<MenuEntry> entries;
    if (reply.arguments().size() < 2)
        return entries;
    // The answer is (revision, layout), so the layout is the second argument. It is a structure of
    // id, properties and an array of children.
    const auto root = reply.arguments().at(1).value<QDBusArgument>();
    int rootId = 0;
    QVariantMap rootProperties;
    root.beginStructure();
    root >> rootId >> rootProperties;
    root.beginArray();
    while (!root.atEnd()) {
        // Each child arrives as a variant holding a structure of its own, so it is unwrapped and
        // then read with a separate argument.
        QDBusVariant child;
        root >> child;
        const auto node = child.variant().value<QDBusArgument>();
        MenuEntry entry;
        QVariantMap properties;
        node.beginStructure();
        node >> entry.id >> properties;
        // The child's own list of children is left unread; at depth 1 it has nothing to show.
        node.endStructure();
        // A mnemonic is "_" on the bus.
        entry.label = properties.value(QStringLiteral("label")).toString();
        // An entry without a "type" gives an empty string here and so counts as an ordinary entry.
        entry.separator = properties.value(QStringLiteral("type")).toString() == QLatin1String("separator");
        entries.push_back(entry);
    }
    root.endArray();
    root.endStructure();
    return entries;
}

// Keeps the menu's order and leaves out separators, so that a test can compare the result with a
// plain list of texts.
QStringList labelsOf(const std::vector<MenuEntry>& entries)
{
    QStringList labels;
    for (const MenuEntry& entry : entries)
        if (!entry.separator)
            labels << entry.label;
    return labels;
}

// Reads the layout anew for each click, so that the id belongs to the menu as it is now. The first
// entry with exactly this label is clicked; without one the test is marked as failed but goes on.
void clickMenuEntry(const Item& item, const QString& label)
{
    for (const MenuEntry& entry : menuEntries(item)) {
        if (entry.label != label)
            continue;
        QDBusMessage call =
            QDBusMessage::createMethodCall(item.service, itemMenuPath(item),
                                           QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
        // Event takes the id, the event's name, a variant of data and an unsigned timestamp. The
        // types form the call's signature: a plain 0 at the end would send a signed integer
        // instead.
        call << entry.id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
        callOverBus(call);
        return;
    }
    ADD_FAILURE() << "no menu entry " << label.toStdString();
}

// The two numbers are a screen position, which these tests don't need. The reply says only that
// the call was handled, so callers wait for the window's change themselves.
void activate(const Item& item)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        item.service, item.path, QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
    call << 0 << 0;
    callOverBus(call);
}

// ---- The X server, as the window manager and the tray see it ------------------

struct X {
    // A connection apart from Qt's, to the display named by DISPLAY. It sees what the server
    // holds, not what Qt believes about its windows.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    ~X() { xcb_disconnect(connection); }

    xcb_atom_t atom(const char* name) const
    {
        // The 0 lets the server create an atom that doesn't exist yet, so a name nobody has used
        // still gives a valid atom that matches no property. XCB_ATOM_NONE is left for a failed
        // request.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    // Reads a property of 32-bit items, at most 64 of them. A missing property, another type or a
    // window that is gone all give an empty list.
    std::vector<uint32_t> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 64), nullptr);
        std::vector<uint32_t> values;
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            // The length is in bytes: three atoms are 12 bytes, and 12 / 4 gives 3 values.
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return values;
    }

    std::string text(xcb_window_t window, xcb_atom_t property) const
    {
        // The limit counts units of four bytes, so up to 1024 bytes are read.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        std::string value;
        // The length is passed along because WM_CLASS holds two strings, each ended by a zero
        // byte; assigning up to the first zero would lose the second.
        if (reply)
            value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        free(reply);
        return value;
    }

    // The window's parent and the root, or nothing for a window gone.
    bool parentOf(xcb_window_t window, xcb_window_t& parent, xcb_window_t& root) const
    {
        // Parent and root are copied out before the reply is freed. Without a reply both stay as
        // the caller set them.
        xcb_query_tree_reply_t* reply =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!reply)
            return false;
        parent = reply->parent;
        root = reply->root;
        free(reply);
        return true;
    }

    // The WM_CLASS of the top-level window that holds window.
    std::string topLevelClass(xcb_window_t window) const
    {
        xcb_window_t parent = 0, root = 0;
        // Climbs from window towards the root and returns the first class it meets. Under a window
        // manager's frame that is the program's own class, since its window is met before the
        // frame. The last window below the root is read after the loop.
        while (parentOf(window, parent, root) && parent != root) {
            const std::string windowClass = text(window, XCB_ATOM_WM_CLASS);
            if (!windowClass.empty())
                return windowClass;
            window = parent;
        }
        return text(window, XCB_ATOM_WM_CLASS);
    }
};

// _NET_WM_STATE is a list of atoms, so "above" may stand beside other states. A window without the
// property counts as not above.
bool aboveState(const X& x, xcb_window_t window)
{
    const std::vector<uint32_t> states = x.cardinals(window, x.atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    return std::find(states.begin(), states.end(), x.atom("_NET_WM_STATE_ABOVE")) != states.end();
}

class DesktopTrayTest : public ProgramTest {
protected:
    // The facts are set before any test calls start(), and a test may still change them in
    // between, as the one with startInTray does.
    DesktopTrayTest()
    {
        m_facts.autostartPath = m_dir.file("config/autostart/zonaro.desktop");
        m_facts.program = "/opt/zonaro/zonaro";
    }

    // The only item on the bus, once it is there.
    Item waitForItem()
    {
        std::vector<Item> items;
        // The condition stores each reading in items, so the one that ended the wait is the one
        // returned. EXPECT is used because ASSERT can't return from a method with a value; after a
        // timeout the caller gets an Item with an empty service.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(items = registeredItems()).empty(); }, WaitMs));
        return items.empty() ? Item{} : items.front();
    }

    void waitForActiveWindow()
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return frmMain->isActiveWindow(); }, WaitMs));
    }
};

using StatusNotifierTest = DesktopTrayTest;
using XEmbedTest = DesktopTrayTest;
using OnTopTest = DesktopTrayTest;

TEST_F(StatusNotifierTest, TheOptionRegistersAnItemThatShowsThePanelsAndServesTheWindow)
{
    // 6:30 PM in Chicago, 12:30 AM of the next day in London.
    setUtcTime(2025, 7, 1, 23, 30, 20);
    start();
    waitForActiveWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return !timeText(0).isEmpty(); }, WaitMs));
    EXPECT_TRUE(registeredItems().empty());
    tray()->refreshOptions();
    ASSERT_TRUE(item("mnuOptTray")->isEnabled());
    item("mnuOptTray")->trigger();
    const Item it = waitForItem();
    ASSERT_FALSE(it.service.isEmpty());

    // Panels 0 and 6 must show different dates at the chosen moment, or the tooltip comparison
    // would not cover a change of day.
    ASSERT_NE(dateText(6), dateText(0));
    EXPECT_EQ(toolTipTitle(it), panelLines());
    EXPECT_EQ(labelsOf(menuEntries(it)),
              (QStringList{"Hide Zonaro", "Plan a Time...", "Copy Times", "Always on Top", "Quit"}));

    // Activation hides the window in front; the next minute reaches the
    // tooltip while it is hidden (the window's own timer draws it).
    activate(it);
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmMain->isVisible(); }, WaitMs));
    EXPECT_EQ(labelsOf(menuEntries(it)).value(0), "Show Zonaro");
    const QString before = toolTipTitle(it);
    // The time is counted in days, so this adds 1/1440 day: 23:30:20 becomes 23:31:20. Starting 20
    // seconds into the minute keeps rounding away from the minute's edge.
    m_utcTime += 1.0 / (24 * 60);
    QString after;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (after = toolTipTitle(it)) != before; }, WaitMs));
    EXPECT_EQ(after, panelLines());

    // Activation shows it again, in front.
    activate(it);
    waitForActiveWindow();
    EXPECT_EQ(labelsOf(menuEntries(it)).value(0), "Hide Zonaro");

    // Off, the item leaves the bus.
    item("mnuOptTray")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([] { return registeredItems().empty(); }, WaitMs));
    // The choice is in the settings text while the program still runs, not only after it ends.
    EXPECT_NE(settingsText().find("Tray=N"), std::string::npos);
}

TEST_F(StatusNotifierTest, ClosingKeepsTheProgramInTheTrayOnlyWhenTheUserChoseSo)
{
    // The settings are written before start(), so the item appears without the menu entry being
    // triggered.
    writeSettings("[Options]\nTray=Y\n");
    start();
    waitForItem();
    waitForActiveWindow();
    tray()->refreshOptions();
    EXPECT_TRUE(item("mnuOptKeepInTray")->isEnabled());

    // Without "Keep Running in Tray" closing closes.
    EXPECT_TRUE(frmMain->close());
    // An accepted close leaves the form object alive, so the same window can be shown again for
    // the second half.
    frmMain->show();
    waitForActiveWindow();

    item("mnuOptKeepInTray")->trigger();
    settle();
    ASSERT_TRUE(item("mnuOptKeepInTray")->isChecked());
    // close() returns false when the window refuses the close event. The window is hidden all the
    // same, which the next check tells apart from a close that did nothing.
    EXPECT_FALSE(frmMain->close());
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_EQ(registeredItems().size(), 1u);
}

TEST_F(StatusNotifierTest, TrayStartLeavesTheWindowHiddenWithTheIconShowingThePanels)
{
    writeSettings("[Options]\nTray=Y\n");
    m_facts.startInTray = true;
    start();
    const Item it = waitForItem();
    // Checked only after the item is on the bus, when the start has got far enough to show its
    // icon.
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_EQ(toolTipTitle(it), panelLines());
    EXPECT_FALSE(timeText(0).isEmpty());
    activate(it);
    waitForActiveWindow();
}

// The real program: Quit in the tray's menu ends it as closing the window
// does, while closing it kept it in the tray.
TEST_F(StatusNotifierTest, QuitInTheTrayMenuEndsTheProgram)
{
    const char* buildDir = std::getenv("ZONARO_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr);
    // A home of its own gives the program known settings and keeps it away from the user's.
    TempDir home;
    std::filesystem::create_directories(home.path() / "config/zonaro");
    writeFileBytes(home.file("config/zonaro/ZONARO.INI"), "[Options]\nTray=Y\nKeepInTray=Y\n");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.file("config")));
    environment.insert("HOME", QString::fromStdString(home.path().string()));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QString::fromLocal8Bit(buildDir) + "/zonaro", {"--tray"});
    ASSERT_TRUE(program.waitForStarted(WaitMs));
    // This test never calls start(), so the item found on the bus comes from the child process.
    const Item it = waitForItem();
    ASSERT_FALSE(it.service.isEmpty());
    EXPECT_TRUE(toolTipTitle(it).startsWith("Local Time: ")) << toolTipTitle(it).toStdString();
    clickMenuEntry(it, "Quit");
    // The program may have ended while clickMenuEntry handled events. Its finished signal would
    // then be past, and the loop below would wait the full time for it.
    bool ended = program.state() == QProcess::NotRunning;
    if (!ended) {
        QEventLoop loop;
        QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(WaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        // The loop ends by the signal or by the timer; reading the state again tells which.
        ended = program.state() == QProcess::NotRunning;
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The file written above has no "Loc1=", so finding it shows that the program saved its
    // settings on the way out.
    EXPECT_NE(readFileBytes(home.file("config/zonaro/ZONARO.INI")).find("Loc1="), std::string::npos);
}

TEST_F(XEmbedTest, TheIconDocksIntoARealTray)
{
    // trayer takes the tray's selection once it runs.
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, WaitMs));
    start();
    // The first tick comes with the window's activation, or the timer's.
    ASSERT_TRUE(QTest::qWaitFor([] { return !timeText(0).isEmpty(); }, WaitMs));
    tray()->refreshOptions();
    ASSERT_TRUE(item("mnuOptTray")->isEnabled());
    item("mnuOptTray")->trigger();
    settle();
    ASSERT_NE(tray()->icon(), nullptr);
    EXPECT_EQ(tray()->icon()->toolTip(), panelLines());

    // The icon's window, once the tray has taken it in, lies inside the
    // tray's own window.
    const X x;
    std::string holder;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The icon's window is an internal Qt widget without a public type, so it is found
            // among the top-level widgets by its class name.
            for (const QWidget* widget : QApplication::topLevelWidgets()) {
                if (QLatin1String(widget->metaObject()->className()) != QLatin1String("QSystemTrayIconSys"))
                    continue;
                xcb_window_t parent = 0, root = 0;
                // A parent equal to the root means that the tray hasn't taken the icon in yet, and
                // the next poll looks again.
                if (x.parentOf(static_cast<xcb_window_t>(widget->winId()), parent, root) && parent != root)
                    holder = x.topLevelClass(parent);
            }
            return holder.find("trayer") != std::string::npos;
        },
        WaitMs))
        << "held by: " << holder;
}

TEST_F(OnTopTest, AlwaysOnTopSetsAndClearsTheWindowManagersAboveStateOnTheSameWindow)
{
    start();
    waitForActiveWindow();
    const X x;
    const auto window = static_cast<xcb_window_t>(frmMain->winId());
    // The window manager sets WM_STATE, whose type bears the same name, once it manages the
    // window. Before that the above state would have no manager to answer for it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !x.cardinals(window, x.atom("WM_STATE"), x.atom("WM_STATE")).empty(); }, WaitMs));
    EXPECT_FALSE(aboveState(x, window));
    const QPoint position = frmMain->pos();
    tray()->refreshOptions();
    ASSERT_TRUE(item("mnuOptOnTop")->isEnabled());

    // The third round shows that the state can be set again after clearing, and leaves it set for
    // the hide and show below.
    for (const bool on : {true, false, true}) {
        item("mnuOptOnTop")->trigger();
        settle();
        EXPECT_EQ(item("mnuOptOnTop")->isChecked(), on);
        EXPECT_TRUE(QTest::qWaitFor([&] { return aboveState(x, window) == on; }, WaitMs)) << on;
        EXPECT_NE(settingsText().find(on ? "OnTop=Y" : "OnTop=N"), std::string::npos) << on;
        // The same window, where it was.
        EXPECT_EQ(static_cast<xcb_window_t>(frmMain->winId()), window);
        EXPECT_EQ(frmMain->pos(), position);
        EXPECT_TRUE(frmMain->isVisible());
    }

    // Hidden and shown again, it stays on top.
    // (The manager has withdrawn it before it comes back.)
    frmMain->hide();
    // Without this wait the next one could be satisfied by the WM_STATE left from before hiding,
    // and the check would read the old above state.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return x.cardinals(window, x.atom("WM_STATE"), x.atom("WM_STATE")).empty(); }, WaitMs));
    frmMain->show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !x.cardinals(window, x.atom("WM_STATE"), x.atom("WM_STATE")).empty(); }, WaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return aboveState(x, window); }, WaitMs));
    // The id is still the one taken at the start, so the window was mapped again and not created
    // anew.
    EXPECT_EQ(static_cast<xcb_window_t>(frmMain->windowHandle()->winId()), window);
}

}  // namespace
}  // namespace zonaro::test
