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

bool IsMinimized(const QWidget* form)
{
    return form && (form->windowState() & Qt::WindowMinimized);
}

// Exception texts mix paths (UTF-8 on this system) with names from the data
// files (Windows-1252); show each the way it was written.
QString ReportText(const char* message)
{
    const std::string bytes(message);
    const QString asUtf8 = QString::fromUtf8(bytes);
    if (asUtf8.toStdString() == bytes)
        return asUtf8;
    return FromAnsi(bytes);
}

// Qt's messages until the window system is up, and whether one of them said
// that the display could not be opened.
struct WindowSystemStart {
    bool holding = false;
    bool displayRefused = false;
    const char* programName = "zonaro";
    QtMessageHandler next = nullptr;
    QList<std::tuple<QtMsgType, QString, QString, QString, int>> held;
};

WindowSystemStart& Start()
{
    static WindowSystemStart start;
    return start;
}

bool IsRuntimeDirNotice(const QString& message)
{
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

[[noreturn]] void EndForWindowSystem()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (Start().displayRefused)
        std::fprintf(stderr, "%s: cannot open the display %s\n", Start().programName, display ? display : "");
    else
        std::fprintf(stderr, "%s: cannot connect to the window system (Qt platform \"%s\")\n",
                     Start().programName, platform && *platform ? platform : "xcb");
    std::fflush(stderr);
    // Qt is half started: nothing of it may run on the way out.
    _exit(1);
}

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (IsRuntimeDirNotice(message))
        return;
    WindowSystemStart& start = Start();
    if (start.holding) {
        if (message.contains(QLatin1String("could not connect to display")))
            start.displayRefused = true;
        if (type == QtFatalMsg)
            EndForWindowSystem();
        start.held.append({type, message, QString::fromUtf8(context.category ? context.category : ""),
                           QString::fromUtf8(context.file ? context.file : ""), context.line});
        return;
    }
    start.next(type, context, message);
}

} // namespace

void BeginWindowSystemStart(const char* programName)
{
    WindowSystemStart& start = Start();
    start.programName = programName;
    start.holding = true;
    start.displayRefused = false;
    start.held.clear();
    QtMessageHandler previous = qInstallMessageHandler(FilterMessage);
    if (previous != FilterMessage)
        start.next = previous;
}

void EndWindowSystemStart()
{
    WindowSystemStart& start = Start();
    start.holding = false;
    const auto held = std::move(start.held);
    start.held.clear();
    for (const auto& [type, message, category, file, line] : held) {
        const QByteArray categoryBytes = category.toUtf8(), fileBytes = file.toUtf8();
        const QMessageLogContext context(fileBytes.constData(), line, nullptr, categoryBytes.constData());
        start.next(type, context, message);
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication::~TApplication() = default;

TApplication* TApplication::Instance()
{
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

void TApplication::ShowException(const std::exception& error)
{
    const QString text = ReportText(error.what());
    lastReport_ = text;
    ++reportCount_;
    std::fprintf(stderr, "%s\n", error.what());
    std::fflush(stderr);
    if (reportsInBox_)
        QMessageBox::critical(activeWindow(), QStringLiteral("Zonaro"), text);
}

void TApplication::SetTitle(const QString& title)
{
    title_ = title;
    ApplyTitle();
}

void TApplication::SetMainForm(QWidget* form)
{
    if (mainForm_)
        mainForm_->removeEventFilter(this);
    mainForm_ = form;
    if (!form)
        return;
    form->installEventFilter(this);
    mainCaption_ = form->windowTitle();
    ApplyTitle();
}

void TApplication::Minimize()
{
    if (mainForm_)
        mainForm_->showMinimized();
}

std::string TApplication::ExeName() const
{
    // The path as bytes: a folder name that is not valid in the locale's
    // encoding would not survive a round trip through QString.
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length > 0 && static_cast<std::size_t>(length) < path.size()) {
        path.resize(static_cast<std::size_t>(length));
        return path;
    }
    return applicationFilePath().toLocal8Bit().toStdString();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TApplication::ApplyTitle()
{
    if (!mainForm_)
        return;
    applyingTitle_ = true;
    mainForm_->setWindowIconText(title_);
    if (IsMinimized(mainForm_))
        mainForm_->setWindowTitle(title_);
    applyingTitle_ = false;
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mainForm_ || applyingTitle_)
        return QApplication::eventFilter(watched, event);
    QWidget* form = mainForm_;
    switch (event->type()) {
    case QEvent::WindowStateChange: {
        const bool wasMinimized =
            static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        const bool minimized = IsMinimized(form);
        if (minimized && !wasMinimized) {
            mainCaption_ = form->windowTitle();
            ApplyTitle();
        } else if (!minimized && wasMinimized) {
            applyingTitle_ = true;
            form->setWindowTitle(mainCaption_);
            applyingTitle_ = false;
        }
        break;
    }
    case QEvent::WindowTitleChange:
        // The form changed its own caption: keep it for the restore, and
        // keep showing the title while minimized.
        if (IsMinimized(form)) {
            mainCaption_ = form->windowTitle();
            ApplyTitle();
        } else {
            mainCaption_ = form->windowTitle();
        }
        break;
    default:
        break;
    }
    return QApplication::eventFilter(watched, event);
}

std::string ExeDirOf(const std::string& exePath)
{
    const auto slash = exePath.rfind('/');
    return slash == std::string::npos ? std::string() : exePath.substr(0, slash + 1);
}

QString FromAnsi(const std::string& bytes)
{
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string ToAnsi(const QString& text)
{
    if (auto bytes = Utf8ToCp1252(text.toStdString()))
        return *bytes;
    // Characters outside Windows-1252 become "?", one for each, so the rest
    // of the text keeps its bytes and its length.
    std::string out;
    for (char32_t cp : text.toUcs4()) {
        const auto one = Utf8ToCp1252(QString::fromUcs4(&cp, 1).toStdString());
        out += one ? *one : std::string("?");
    }
    return out;
}

} // namespace zonaro
