#pragma once

#include <QDialog>
#include <QImage>

#include "editor/model/effect_dialogs.h"
#include "editor/ui/color_chooser.h"

class QLabel;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace glora {

class LinkLabel;
struct LanguageState;

// The gradient dialog: linear at one of eight angles or radial around a point clicked in its
// preview, two end colours, and the target (whole image, or the drawn selection only). The
// previews are rendered at exactly the target's size; Ok answers the chosen one and its target.
class FrmGrad : public QDialog {
    Q_OBJECT
  public:
    FrmGrad(const LanguageState& language, const GradientRequest& request, ColorChooser chooseColor,
            QWidget* parent = nullptr);

    void Form_Activate();
    // Set after Ok.
    const std::optional<GradientChoice>& Choice() const { return m_choice; }

    GradientKind Kind() const;
    int Angle() const;
    Color StartColor() const { return m_start; }
    Color EndColor() const { return m_end; }
    const QImage& LinearPreview() const { return m_linear; }
    const QImage& RadialPreview() const { return m_radial; }

    QRadioButton* OptGradType(int i) const { return i == 0 ? m_optLinear : m_optRadial; }
    QRadioButton* Option(int i) const { return i == 1 ? m_option1 : m_option2; }
    QScrollBar* VsbAngle() const { return m_vsbAngle; }
    QLabel* LblAngle() const { return m_lblAngle; }
    QLabel* PicLinear() const { return m_picLinear; }
    QLabel* PicSpherical() const { return m_picSpherical; }
    QLabel* PicStartColor() const { return m_picStart; }
    QLabel* PicEndColor() const { return m_picEnd; }
    LinkLabel* CmdOk() const { return m_cmdOk; }
    LinkLabel* CmdCancel() const { return m_cmdCancel; }

    // The radial centre in preview pixels, as a press there sets it.
    void DrawRadial(float x, float y);
    void ChooseColor(bool end);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetTargetSize(bool selection);
    void DrawLinear();
    void ShowColors();

    const LanguageState& m_language;
    GradientRequest m_request;
    ColorChooser m_chooseColor;
    std::optional<GradientChoice> m_choice;
    Color m_start = kBlack;
    Color m_end = kWhite;
    int m_width = 0;
    int m_height = 0;
    float m_radialX = 0;
    float m_radialY = 0;
    QImage m_linear;
    QImage m_radial;

    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
    QLabel* m_lblStart = nullptr;
    QLabel* m_lblEnd = nullptr;
    QRadioButton* m_optLinear = nullptr;
    QRadioButton* m_optRadial = nullptr;
    QScrollBar* m_vsbAngle = nullptr;
    QLabel* m_lblAngle = nullptr;
    QLabel* m_picStart = nullptr;
    QLabel* m_picEnd = nullptr;
    QToolButton* m_command1 = nullptr;
    QToolButton* m_command2 = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QLabel* m_picLinear = nullptr;
    QLabel* m_picSpherical = nullptr;
    LinkLabel* m_cmdOk = nullptr;
    LinkLabel* m_cmdCancel = nullptr;
};

// Gradient through FrmGrad, modal over `parent`.
class QtGradientDialog : public GradientDialog {
  public:
    QtGradientDialog(const LanguageState& language, QWidget* parent)
        : m_language(language), m_parent(parent) {}
    std::optional<GradientChoice> ChooseGradient(const GradientRequest& request) override;

  private:
    const LanguageState& m_language;
    QWidget* m_parent;
};

}  // namespace glora
