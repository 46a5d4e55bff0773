/*
 * Wraps Qt's application object and the start of the window system. Qt's messages are held from
 * beginWindowSystemStart to endWindowSystemStart, which must enclose the construction of the
 * application object; a fatal one in between ends the process with a single plain line instead.
 * Once running, exceptions that leave an event handler are caught in notify and reported by
 * showException. The main form carries two texts, its own caption and the application's title:
 * applyTitle and eventFilter swap them as the form is minimized and restored. The remaining
 * functions find the executable and convert between QString and Windows-1252 bytes.
 */
#include "platform/application.h"

#include <QEvent>
#include <QMessageBox>
#include <QWindowStateChangeEvent>

#include <QList>
#include <QStringList>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <unistd.h>

#include "platform/text.h"

namespace zonaro {
namespace {

bool isMinimized(const QWidget* form)
{
    return form && (form->windowState() & Qt::WindowMinimized);
}

// Exception texts mix paths (UTF-8 on this system) with names from the data
// files (Windows-1252); show each the way it was written.
QString reportText(const char* message)
{
    const std::string bytes(message);
    // fromUtf8 puts U+FFFD in place of invalid bytes, so only valid UTF-8 comes back unchanged. A
    // lone byte E9 returns as EF BF BD, differs, and is then read as Windows-1252 "é".
    const QString asUtf8 = QString::fromUtf8(bytes);
    if (asUtf8.toStdString() == bytes)
        return asUtf8;
    return fromWindows1252(bytes);
}

// Qt's messages until the window system is up, and whether one of them said
// that the display could not be opened.
struct WindowSystemStart {
    bool holding = false;
    bool displayRefused = false;
    // Only the pointer is kept, so the string given to beginWindowSystemStart must outlive the
    // start; argv[0] does.
    const char* programName = "zonaro";
    QtMessageHandler next = nullptr;
    QList<std::tuple<QtMsgType, QString, QString, QString, int>> held;
};

WindowSystemStart& windowSystemStart()
{
    static WindowSystemStart start;
    return start;
}

bool isRuntimeDirNotice(const QString& message)
{
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

[[noreturn]] void endForWindowSystem()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (windowSystemStart().displayRefused && display && *display)
        std::fprintf(stderr, "%s: cannot open the display %s\n", windowSystemStart().programName, display);
    else if (windowSystemStart().displayRefused)
        std::fprintf(stderr, "%s: cannot open a display: DISPLAY is not set\n", windowSystemStart().programName);
    else
        std::fprintf(stderr, "%s: cannot connect to the window system (Qt platform \"%s\")\n",
                     windowSystemStart().programName, platform && *platform ? platform : "xcb");
    // _exit does not flush the stdio buffers.
    std::fflush(stderr);
    // Qt is half started: nothing of it may run on the way out.
    _exit(1);
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Tested before the holding branch, so this notice is dropped during the start and after it,
    // and is never replayed.
    if (isRuntimeDirNotice(message))
        return;
    WindowSystemStart& start = windowSystemStart();
    if (start.holding) {
        // Noted before the fatal test below, so that endForWindowSystem can name the display even
        // when the refusal is itself the fatal message.
        if (message.contains(QLatin1String("could not connect to display")))
            start.displayRefused = true;
        if (type == QtFatalMsg)
            endForWindowSystem();
        // The context's strings are copied, because its pointers need not outlive this call.
        start.held.append({type, message, QString::fromUtf8(context.category ? context.category : ""),
                           QString::fromUtf8(context.file ? context.file : ""), context.line});
        return;
    }
    start.next(type, context, message);
}

}  // namespace

void beginWindowSystemStart(const char* programName)
{
    WindowSystemStart& start = windowSystemStart();
    start.programName = programName;
    start.holding = true;
    start.displayRefused = false;
    start.held.clear();
    QtMessageHandler previous = qInstallMessageHandler(filterMessage);
    // On a second start the filter is already installed and comes back as the previous handler;
    // storing it as next would make filterMessage call itself without end.
    if (previous != filterMessage)
        start.next = previous;
}

void endWindowSystemStart()
{
    WindowSystemStart& start = windowSystemStart();
    start.holding = false;
    const auto held = std::move(start.held);
    start.held.clear();
    for (const auto& [type, message, category, file, line] : held) {
        // The context only points to these bytes, so they need names that live until next returns.
        const QByteArray categoryBytes = category.toUtf8(), fileBytes = file.toUtf8();
        const QMessageLogContext context(fileBytes.constData(), line, nullptr, categoryBytes.constData());
        start.next(type, context, message);
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { }

Application::~Application() = default;

Application* Application::instance()
{
    // Null when no application exists or when it is another class, such as the plain
    // QGuiApplication of the icon writer.
    return qobject_cast<Application*>(QCoreApplication::instance());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // An exception must not travel through Qt's event loop. It is reported here, the event counts
    // as not handled, and the program runs on; only types derived from std::exception are caught.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showException(error);
        return false;
    }
}

void Application::showException(const std::exception& error, const QString& advice)
{
    const QString asRaised = reportText(error.what());
    // The words in the user's language, the facts (paths, names) as the
    // error holds them.
    const QString words = m_reportWording ? m_reportWording(asRaised) : asRaised;
    QString text = words;
    if (!advice.isEmpty())
        text += QStringLiteral("\n\n") + advice;
    // Recorded before the message box opens, since the box runs its own event loop and does not
    // return until it is closed.
    m_lastReport = text;
    ++m_reportCount;
    // Without a change of wording the error's own bytes go out, which spares paths a conversion to
    // the locale's encoding.
    std::fprintf(stderr, "%s\n", words == asRaised ? error.what() : words.toLocal8Bit().constData());
    if (!advice.isEmpty())
        std::fprintf(stderr, "%s\n", advice.toLocal8Bit().constData());
    std::fflush(stderr);
    if (m_reportsInBox)
        QMessageBox::critical(activeWindow(), QStringLiteral("Zonaro"), text);
}

void Application::setTitle(const QString& title)
{
    m_title = title;
    applyTitle();
}

void Application::setMainForm(QWidget* form)
{
    if (m_mainForm)
        m_mainForm->removeEventFilter(this);
    m_mainForm = form;
    if (!form)
        return;
    form->installEventFilter(this);
    // Read before applyTitle, which overwrites the window title if the form is already minimized.
    m_mainCaption = form->windowTitle();
    applyTitle();
}

void Application::minimize()
{
    if (m_mainForm)
        m_mainForm->showMinimized();
}

std::string Application::exeName() const
{
    // The path as bytes: a folder name that is not valid in the locale's
    // encoding would not survive a round trip through QString.
    std::string path(PATH_MAX, '\0');
    // readlink adds no terminating zero and cuts a long path silently, so a result that fills the
    // buffer counts as cut and Qt's path is used instead.
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length > 0 && static_cast<std::size_t>(length) < path.size()) {
        path.resize(static_cast<std::size_t>(length));
        return path;
    }
    return applicationFilePath().toLocal8Bit().toStdString();
}

void Application::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void Application::applyTitle()
{
    if (!m_mainForm)
        return;
    // setWindowTitle sends a WindowTitleChange to eventFilter at once; without this flag the title
    // would be stored there as the form's own caption.
    m_applyingTitle = true;
    m_mainForm->setWindowIconText(m_title);
    if (isMinimized(m_mainForm))
        m_mainForm->setWindowTitle(m_title);
    m_applyingTitle = false;
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_mainForm || m_applyingTitle)
        return QApplication::eventFilter(watched, event);
    QWidget* form = m_mainForm;
    switch (event->type()) {
    case QEvent::WindowStateChange: {
        // Other state changes, such as maximizing, arrive here too, so the old and new states are
        // compared. With caption "A" and title "T", minimizing saves "A" and shows "T", and
        // restoring puts "A" back. If the form sets "B" while minimized, "B" is saved, "T" is
        // shown again, and restoring gives "B".
        const bool wasMinimized =
            static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        const bool minimized = isMinimized(form);
        if (minimized && !wasMinimized) {
            m_mainCaption = form->windowTitle();
            applyTitle();
        } else if (!minimized && wasMinimized) {
            m_applyingTitle = true;
            form->setWindowTitle(m_mainCaption);
            m_applyingTitle = false;
        }
        break;
    }
    case QEvent::WindowTitleChange:
        // The form changed its own caption: keep it for the restore, and
        // keep showing the title while minimized.
        if (isMinimized(form)) {
            m_mainCaption = form->windowTitle();
            applyTitle();
        } else {
            m_mainCaption = form->windowTitle();
        }
        break;
    default:
        break;
    }
    return QApplication::eventFilter(watched, event);
}

std::string exeDirOf(const std::string& exePath)
{
    // The slash is kept, so a file name can be appended directly: "/opt/zonaro/bin" gives
    // "/opt/zonaro/". A path without a slash gives an empty string.
    const auto slash = exePath.rfind('/');
    return slash == std::string::npos ? std::string() : exePath.substr(0, slash + 1);
}

QString fromWindows1252(const std::string& bytes)
{
    return QString::fromStdString(cp1252ToUtf8(bytes));
}

std::string toWindows1252(const QString& text)
{
    if (auto bytes = utf8ToCp1252(text.toStdString()))
        return *bytes;
    // Characters outside Windows-1252 become "?", one for each, so the rest
    // of the text keeps its bytes and its length.
    std::string out;
    // Goes by code points, not UTF-16 units, so a character stored as a surrogate pair gives one
    // "?" and not two.
    for (char32_t cp : text.toUcs4()) {
        const auto one = utf8ToCp1252(QString::fromUcs4(&cp, 1).toStdString());
        out += one ? *one : std::string("?");
    }
    return out;
}

}  // namespace zonaro
