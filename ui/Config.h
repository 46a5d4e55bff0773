#pragma once
// The Setup dialog: the user picks the place of one panel of the main window
// from the U.S. list (by state) or the non-U.S. list (by country). It is
// created once, hidden, and only hidden again after each use, so its page,
// selections and scroll positions last for the whole run.
#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "locations/place_search.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zonaro {

namespace Ui {
class TfrmConfig;
}  // namespace Ui

class TTabListBox;
struct data_file;
struct PlaceNames;

class TfrmConfig : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfig(QWidget* parent = nullptr);
    ~TfrmConfig() override;

    // The panel the dialog serves, 0 to 6; the main window sets it before
    // each showing.
    int Tag = 0;

    // Components, found in the form description under these names.
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;
    QTabWidget* VSIndexTab1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    TTabListBox* lstUSA = nullptr;
    TTabListBox* lstWorld = nullptr;
    // The find row above the notebook: its label, the field, and the number
    // of places the current page shows.
    QLabel* lblFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QLabel* lblFindCount = nullptr;
    // The panel's name of the user's own, above the find row.
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;

    // Handlers, named after component and event.
    void FormActivate(QObject* Sender);
    void VSIndexTab1Change(QObject* Sender, int16_t NewTab, bool& AllowChange);
    void cmdOKClick(QObject* Sender);
    void cmdCancelClick(QObject* Sender);
    // One line per record of Source, "region<TAB>city", added to List.
    void FillLocationList(TTabListBox& List, data_file& Source);
    // Each list shows only the lines that match the field's text; the
    // first match is selected, and a page without a match turns to the
    // other if that one has some.
    void txtFindChange(QObject* Sender);

    // Centred on the screen the first time; afterwards wherever it was left.
    void setVisible(bool visible) override;
    // Esc, and closing the dialog, are Cancel.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a list shows of the typed text: the search text and the
    // population of every line, worked out once per line, which lines are
    // hidden, and the best match.
    struct FoundLines {
        std::vector<PlaceSearchText> searchTexts;
        std::vector<uint32_t> populations;
        std::vector<bool> hidden;
        std::string query;
        int shown = 0;
        int best = -1;
        PlaceMatch bestMatch = PlaceMatch::None;
        uint32_t bestPopulation = 0;
    };
    // The place names file beside the place lists, read when first needed
    // (a world list fills, or a search begins); none known when it cannot
    // be read, which is reported once.
    const PlaceNames& placeNames();
    // The region as the user's language names it; the region itself where
    // it has no name of its own there.
    QString regionShown(const QString& region);
    // A line's place as the data file names it, "region<TAB>city", also
    // where the line shows the region in the user's language.
    static QString lineKey(const TTabListBox& list, int row);
    void fitFieldRows();
    void fitHeadings();
    void fillListsForSearch();
    void prepareSearchTexts(const TTabListBox& list, FoundLines& found);
    void showMatches(TTabListBox& list, FoundLines& found, const std::string& query);
    void showFindCount();
    // The name field's text as a caption takes it: blanks for pasted tabs
    // and line breaks, none at either end.
    QString typedName() const;
    // Resolves key into the slot of panel idx, relabels the panel and
    // stores the key.
    void storePlace(int idx, const std::string& key);
    // Ctrl+Tab, Ctrl+PgDn: +1; Ctrl+Shift+Tab, Ctrl+PgUp: -1; else 0.
    static int pageStep(const QEvent* event);

    FoundLines m_foundUsa;
    FoundLines m_foundWorld;
    std::unique_ptr<PlaceNames> m_placeNames;

    std::unique_ptr<Ui::TfrmConfig> m_form;
    // The dialog is the application's active form: activated, and since
    // then neither hidden nor left for another window of the program.
    bool m_activeForm = false;
    bool m_activationPending = false;
    // The user has chosen a place for the panel served since it was shown
    // (see the constructor for what counts); the panel it was shown for.
    bool m_placeChosen = false;
    int m_shownFor = -1;
};

}  // namespace zonaro
