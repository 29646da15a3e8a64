#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QImage>

#include "editor/model/print_layout.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace glora {

class UserMessages;
struct LanguageState;

// The print dialog: scale, orientation, a scaled preview; Print asks for the printer (any
// printer the system has, or a PDF file) and prints the icon at the top-left of a page. The
// dialog stays open for further prints. A print that cannot start is reported.
class FrmPrint : public QDialog {
    Q_OBJECT
  public:
    // Asks which printer to use (and sets it up); false when cancelled.
    using ChoosePrinter = std::function<bool(QPrinter& printer, QWidget* parent)>;

    FrmPrint(const LanguageState& language, UserMessages& messages, const QImage& composite,
             ChoosePrinter choosePrinter, QWidget* parent = nullptr);
    ~FrmPrint() override;

    void Form_Activate();
    int Scale() const;
    QPrinter& Printer() { return *m_printer; }

    QComboBox* CboSize() const { return m_cboSize; }
    QComboBox* CboUnit() const { return m_cboUnit; }
    QRadioButton* Option(int i) const { return i == 1 ? m_option1 : m_option2; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* CmdPreview() const { return m_cmdPreview; }
    QLabel* PicPreview() const { return m_picPreview; }

    // Prints one page on the printer as it is set up; false (and a message) when it fails.
    bool PrintPage(QPrinter& printer);
    void Print();
    void ShowPrintPreview();

  protected:
    bool event(QEvent* event) override;

  private:
    void ShowPreview();

    const LanguageState& m_language;
    UserMessages& m_messages;
    QImage m_picture;
    ChoosePrinter m_choosePrinter;
    std::unique_ptr<QPrinter> m_printer;

    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QComboBox* m_cboSize = nullptr;
    QComboBox* m_cboUnit = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_cmdPreview = nullptr;
    QLabel* m_picture1 = nullptr;
    QLabel* m_picPreview = nullptr;
};

// Qt's print dialog (with its print-to-PDF choice).
bool ChoosePrinterWithDialog(QPrinter& printer, QWidget* parent);

}  // namespace glora
