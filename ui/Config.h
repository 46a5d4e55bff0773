#pragma once
// The Setup dialog. (Placeholder until the dialog is built: a hidden form
// with the Tag that the main window sets.)
#include <QDialog>

namespace zonaro {

class TfrmConfig : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfig(QWidget* parent = nullptr);

    // The panel the dialog serves, 0 to 6.
    int Tag = 0;
};

} // namespace zonaro
