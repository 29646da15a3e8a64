#pragma once

#include <array>

#include <QDialog>
#include <QImage>

#include "editor/model/effect_dialogs.h"

class QLabel;
class QScrollBar;

namespace glora {

class ColorAdjuster;
class LinkLabel;
struct LanguageState;

// The colour adjustment dialog: four bars (brightness, red, green, blue) from 255 at the top to
// -255 at the bottom in steps of 5, each with its value, a 1:1 preview of the icon, and the
// Reset, Close and Ok links. It works on the adjuster only; the icon changes after Ok.
class FrmColAdj : public QDialog {
    Q_OBJECT
  public:
    FrmColAdj(const LanguageState& language, ColorAdjuster& adjuster, const Surface& preview,
              QWidget* parent = nullptr);

    void Form_Activate();
    bool AdjustOk() const { return m_adjustOk; }

    // Bars 0 brightness, 1 red, 2 green, 3 blue.
    QScrollBar* Bar(int i) const { return m_bars[static_cast<std::size_t>(i)]; }
    QLabel* BarLabel(int i) const { return m_values[static_cast<std::size_t>(i)]; }
    const QImage& PicShade() const { return m_shade; }
    LinkLabel* CmdReset() const { return m_cmdReset; }
    LinkLabel* CmdCancel() const { return m_cmdCancel; }
    LinkLabel* CmdOk() const { return m_cmdOk; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BarChanged(int i, int value);
    void ShowPreview();

    const LanguageState& m_language;
    ColorAdjuster& m_adjuster;
    Surface m_base;
    QImage m_shade;
    QPoint m_shadeAt;
    bool m_adjustOk = false;
    std::array<QLabel*, 4> m_titles{};
    std::array<QScrollBar*, 4> m_bars{};
    std::array<QLabel*, 4> m_values{};
    QLabel* m_picture1 = nullptr;
    LinkLabel* m_cmdReset = nullptr;
    LinkLabel* m_cmdCancel = nullptr;
    LinkLabel* m_cmdOk = nullptr;
};

// Adjust Colors through FrmColAdj, modal over `parent`.
class QtColorAdjustDialog : public ColorAdjustDialog {
  public:
    QtColorAdjustDialog(const LanguageState& language, QWidget* parent)
        : m_language(language), m_parent(parent) {}
    bool AdjustColors(ColorAdjuster& adjuster, const Surface& preview) override;

  private:
    const LanguageState& m_language;
    QWidget* m_parent;
};

}  // namespace glora
