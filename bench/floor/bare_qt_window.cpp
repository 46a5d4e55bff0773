// The toolkit's floor for the start-up benchmark (bench/startup.sh): a Qt
// Widgets window with one label and nothing of the program's own.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("12:59 PM"));
    label.resize(290, 453);
    label.show();
    return app.exec();
}
