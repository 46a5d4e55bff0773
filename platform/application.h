#pragma once
// Application services on Qt: the application object, its title, the show
// command of the start, pending events and the report of an exception.
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <string>

namespace zonaro {

// Show commands as the program may be started with them.
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMINNOACTIVE = 7;

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // An exception that escapes an event handler is reported here and the
    // event loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The title is what the minimized program shows: always the main
    // window's icon text, and its window title while it is minimized.
    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // The window whose minimized form shows the title (the first form
    // created). Its own caption comes back when it is restored.
    void setMainForm(QWidget* form);
    QWidget* mainForm() const { return m_mainForm; }

    // Minimizes the main form.
    void minimize();

    // Full path of the executable and its directory with the trailing "/".
    std::string exeName() const;

    // The show command the program was started with. Desktops here pass
    // none, so it is SW_SHOWNORMAL unless set (tests set it).
    int showCommand() const { return m_showCommand; }
    void setShowCommand(int command) { m_showCommand = command; }

    // Handles every event pending for the application (input, painting,
    // timers, queued handlers) and returns.
    static void processPendingEvents();

    // Reports an exception: a message box, and the same text on stderr.
    // advice, when given, follows the error's own text in a paragraph of
    // its own: what the person can do about it.
    void showException(const std::exception& error, const QString& advice = {});
    // Tests turn the message box off (stderr still gets the text) and read
    // the last report.
    void setReportsInMessageBox(bool on) { m_reportsInBox = on; }
    QString lastReport() const { return m_lastReport; }
    int reportCount() const { return m_reportCount; }

    static Application* instance();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyTitle();

    QString m_title;
    QPointer<QWidget> m_mainForm;
    QString m_mainCaption;
    int m_showCommand = SW_SHOWNORMAL;
    bool m_reportsInBox = true;
    QString m_lastReport;
    int m_reportCount = 0;
    bool m_applyingTitle = false;
};

// Keeps Qt's start-up failures and its fallback notices off the console.
// Until endWindowSystemStart(), Qt's messages are held back; if the window
// system cannot be reached, one line says so ("zonaro: cannot open the
// display :1") and the program ends with exit code 1 instead of Qt's abort.
// The notice that XDG_RUNTIME_DIR is unset (root shells, containers, CI) is
// dropped for good: Qt's fallback folder serves this program well enough.
void beginWindowSystemStart(const char* programName);
void endWindowSystemStart();

// Directory of an executable path, up to and including its last "/".
std::string exeDirOf(const std::string& exePath);

// Windows-1252 bytes to what the windows show, and back.
QString fromWindows1252(const std::string& bytes);
std::string toWindows1252(const QString& text);

}  // namespace zonaro
