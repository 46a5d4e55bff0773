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

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // An exception that escapes an event handler is reported here and the
    // event loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The title is what the minimized program shows: always the main
    // window's icon text, and its window title while it is minimized.
    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    // The window whose minimized form shows the title (the first form
    // created). Its own caption comes back when it is restored.
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const { return mainForm_; }

    // Minimizes the main form.
    void Minimize();

    // Full path of the executable and its directory with the trailing "/".
    std::string ExeName() const;

    // The show command the program was started with. Desktops here pass
    // none, so it is SW_SHOWNORMAL unless set (tests set it).
    int ShowCommand() const { return showCommand_; }
    void SetShowCommand(int command) { showCommand_ = command; }

    // Handles every event pending for the application (input, painting,
    // timers, queued handlers) and returns.
    static void ProcessMessages();

    // Reports an exception: a message box, and the same text on stderr.
    void ShowException(const std::exception& error);
    // Tests turn the message box off (stderr still gets the text) and read
    // the last report.
    void SetReportsInMessageBox(bool on) { reportsInBox_ = on; }
    QString LastReport() const { return lastReport_; }
    int ReportCount() const { return reportCount_; }

    static TApplication* Instance();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyTitle();

    QString title_;
    QPointer<QWidget> mainForm_;
    QString mainCaption_;
    int showCommand_ = SW_SHOWNORMAL;
    bool reportsInBox_ = true;
    QString lastReport_;
    int reportCount_ = 0;
    bool applyingTitle_ = false;
};

// Keeps Qt's start-up failures and its fallback notices off the console.
// Until EndWindowSystemStart(), Qt's messages are held back; if the window
// system cannot be reached, one line says so ("zonaro: cannot open the
// display :1") and the program ends with exit code 1 instead of Qt's abort.
// The notice that XDG_RUNTIME_DIR is unset (root shells, containers, CI) is
// dropped for good: Qt's fallback folder serves this program well enough.
void BeginWindowSystemStart(const char* programName);
void EndWindowSystemStart();

// Directory of an executable path, up to and including its last "/".
std::string ExeDirOf(const std::string& exePath);

// Windows-1252 bytes to what the windows show, and back.
QString FromAnsi(const std::string& bytes);
std::string ToAnsi(const QString& text);

} // namespace zonaro
