#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include <QMainWindow>

#include "common/lang_text.h"
#include "common/question_box.h"
#include "common/settings.h"
#include "explorer/model/explorer_choices.h"
#include "explorer/model/found_icon_commands.h"
#include "explorer/model/suite_actions.h"
#include "explorer/ui/search_runner.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QProgressBar;
class QTreeView;

namespace glora {

class CoverPanel;
class FolderFilesModel;
class FolderTreeModel;
class FoldingBox;
class FoundIconDelegate;
class FoundIconsModel;
class TavelCoolButton;

// What the window is given at start-up.
struct ExplorerServices {
    LanguageState* language = nullptr;
    Settings settings{std::filesystem::path()};
    // The folder browser, answering the empty path when cancelled (commands.dialog if unset).
    std::function<std::filesystem::path(const std::filesystem::path& current)> chooseFolder;
    FoundIconCommandsDeps commands;
    QuestionBox* questions = nullptr;  // asked before files in the folder are replaced
    SuiteActions* actions = nullptr;
    std::filesystem::path dragFolder;  // where icons dragged out are written
};

// The explorer's main window: the side panel of folding boxes, the folder box, the folder tree,
// the file list, the icon list with its two views, the status bar and the menus. The search and
// a file's listing run on SearchRunner; the commands on a found icon on FoundIconCommands.
class FrmGlyphtrawl : public QMainWindow {
    Q_OBJECT
  public:
    explicit FrmGlyphtrawl(ExplorerServices services, QWidget* parent = nullptr);
    ~FrmGlyphtrawl() override;

    // Reads the choices of the settings file; shows the tips when asked to (before the window).
    void Load(bool showTipsAtStart = true);
    // Every text of the window from the language file.
    void Form_Activate();

    // A folder is chosen (tree and folder box follow); a file is listed on its own.
    void OpenPath(const std::filesystem::path& path);
    void SelectFolder(const std::filesystem::path& folder);
    void ListFile(const std::filesystem::path& file);

    void RunSearch();
    void SaveSelectedIcon();
    void EditSelectedIcon();
    void SaveSelectedToFolder();
    void Browse();
    void SetIconView(bool largeIcons);
    void SetIconSize(int size);

    bool Searching() const;
    const std::filesystem::path& Folder() const { return m_folder; }
    int IconSize() const { return m_iconSize; }
    ExplorerChoices Choices() const;

    // The controls, for tests.
    QTreeView* Tree() const { return m_tree; }
    FolderTreeModel* Folders() const { return m_folders; }
    QListView* FileList() const { return m_fileList; }
    FolderFilesModel* Files() const { return m_files; }
    QListView* IconList() const { return m_iconList; }
    FoundIconsModel* Icons() const { return m_icons; }
    CoverPanel* Cover() const { return m_cover; }
    QLineEdit* txtFolder() const { return m_txtFolder; }
    QCheckBox* chkSubfld() const { return m_chkSubfld; }
    QCheckBox* chkOriginals() const { return m_chkOriginals; }
    QCheckBox* chkType(int i) const { return m_chkType[static_cast<std::size_t>(i)]; }
    QComboBox* cmbSize() const { return m_cmbSize; }
    QLabel* StatusPanel(int i) const { return m_status[static_cast<std::size_t>(i - 1)]; }
    QAction* mnuStart() const { return m_mnuStart; }
    QAction* mnuIcons() const { return m_mnuIcons; }
    QAction* mnuTable() const { return m_mnuTable; }
    QMenu* PopUpMenu() const { return m_popUp; }
    SearchRunner& Runner() { return m_runner; }
    FoundIconCommands& Commands() { return m_commands; }

  signals:
    // A search or a file's listing ended (tests wait for it).
    void JobFinished();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class JobKind { kNone, kSearch, kListing };

    void BuildMenus();
    QWidget* BuildSidePanel();
    QWidget* BuildLists();
    void BuildLanguageMenu();
    void ApplyChoices(const ExplorerChoices& choices);
    void RefreshFileFilter();
    void FitSidePanel();
    void ShowFolderInTree();
    std::vector<std::string> TickedKinds() const;
    void SetSearchControls(bool running);
    void PlaceCover();
    void ShowNothingFound();
    const IconTag* SelectedTag() const;
    void OnIconsFound(std::uint64_t job, const FoundIconBatch& icons);
    void OnProgress(std::uint64_t job, const SearchProgress& progress);
    void OnFinished(std::uint64_t job, bool stopped, const Status& status);
    // Status panel 3: the count in the words of the language, and the folders and files looked
    // at during a search.
    void ShowCount(std::uint64_t icons);
    QString Text(int number) const;
    void ShowTips();
    void SetBusy(bool busy);
    std::filesystem::path ChooseFolder(int titleText);

    ExplorerServices m_services;
    LanguageState& m_language;
    FoundIconCommands m_commands;
    SearchRunner m_runner;
    JobKind m_jobKind = JobKind::kNone;
    std::filesystem::path m_folder;
    int m_iconSize = 32;
    bool m_largeIcons = true;
    bool m_busy = false;
    // The running search's kinds and size, which follow the boxes.
    std::shared_ptr<LiveSearchOptions> m_live;
    std::uint64_t m_shownCount = 0;
    std::uint64_t m_searchedFolders = 0;
    std::uint64_t m_searchedFiles = 0;
    static constexpr int kCurtainSteps = 1000;
    QProgressBar* m_fileProgress = nullptr;
    // The folder the tree is still opening its way to (its folders are read one by one).
    std::filesystem::path m_revealing;

    QLineEdit* m_txtFolder = nullptr;
    TavelCoolButton* m_butBrowse = nullptr;
    QTreeView* m_tree = nullptr;
    FolderTreeModel* m_folders = nullptr;
    QListView* m_fileList = nullptr;
    FolderFilesModel* m_files = nullptr;
    QListView* m_iconList = nullptr;
    FoundIconsModel* m_icons = nullptr;
    FoundIconDelegate* m_iconDelegate = nullptr;
    CoverPanel* m_cover = nullptr;
    std::array<QLabel*, 3> m_status{};
    // The seven file kinds and, last, the Linux cursor box.
    static constexpr int kKindBoxes = Settings::kFileKindCount + 1;
    std::array<QCheckBox*, kKindBoxes> m_chkType{};
    QCheckBox* m_chkSubfld = nullptr;
    QCheckBox* m_chkOriginals = nullptr;
    QComboBox* m_cmbSize = nullptr;
    std::array<FoldingBox*, 5> m_boxes{};
    std::array<QLabel*, 11> m_links{};

    QMenu* m_menus[5] = {};
    QAction* m_mnuStart = nullptr;
    QAction* m_mnuSave = nullptr;
    QAction* m_mnuEdit = nullptr;
    QAction* m_mnuSaveAll = nullptr;
    QAction* m_mnuClose = nullptr;
    QAction* m_mnuIcons = nullptr;
    QAction* m_mnuTable = nullptr;
    QAction* m_mnuEditor = nullptr;
    QAction* m_mnuMulti = nullptr;
    QAction* m_mnuAni = nullptr;
    QAction* m_mnuAbout = nullptr;
    QAction* m_mnuTips = nullptr;
    QAction* m_mnuHelp = nullptr;
    QAction* m_mnuLink = nullptr;
    QAction* m_mnuEmail = nullptr;
    QMenu* m_popUp = nullptr;
    QAction* m_mnuSavePop = nullptr;
    QAction* m_mnuEditPop = nullptr;
    QAction* m_mnuIconsPop = nullptr;
    QAction* m_mnuTablePop = nullptr;
};

}  // namespace glora
