#pragma once
// The About box: program icon, name and version, copyright, contact and a
// comment, closed with OK. A new one is made for each showing.
#include <QDialog>
#include <memory>

namespace zonaro {

namespace Ui {
class TAboutBox;
}  // namespace Ui

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

private:
    std::unique_ptr<Ui::TAboutBox> m_ui;
};

}  // namespace zonaro
