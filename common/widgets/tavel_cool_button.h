#pragma once

#include <cstdint>

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include "common/widgets/cool_button_state.h"
#include "common/widgets/system_colors.h"

namespace glora {

// The suite's flat push button: idle it shows background, caption and picture; under the mouse a
// raised edge (and the hover picture, when it has one); pressed a sunken edge with caption and
// picture one pixel down and right. The palette variant is the editor's colour swatch: every
// press latches the sunken look until the container sets `Pressed` back and calls `Clear`.
//
// The control keeps its drawing in a persistent image, like a window with automatic redraw; the
// picture floats above it at its own position.
class TavelCoolButton : public QWidget {
    Q_OBJECT

  public:
    explicit TavelCoolButton(QWidget* parent = nullptr,
                             CoolButtonVariant variant = CoolButtonVariant::Standard);

    CoolButtonVariant Variant() const { return m_state.Variant(); }

    QString CaptionTitle() const { return m_caption; }
    void SetCaptionTitle(const QString& New_KAPSIYON);
    // Colours in the suite's &H00BBGGRR form; negative values are system colours.
    std::int32_t ButtonBackColor() const { return m_backColor; }
    void SetButtonBackColor(std::int32_t color);
    std::int32_t ButtonTextColor() const { return m_textColor; }
    void SetButtonTextColor(std::int32_t color);
    bool UseBorders() const { return m_useBorders; }
    void SetUseBorders(bool on);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on);
    QFont FONT() const { return font(); }
    void SetFONT(const QFont& f);
    // The background picture, drawn at the top-left corner whenever the control is cleared.
    QImage Picture() const { return m_background; }
    void SetPicture(const QImage& picture);
    QCursor MouseIcon() const { return cursor(); }
    void SetMouseIcon(const QCursor& icon);
    QPixmap ButtonIcon() const { return m_restorePicture; }
    void SetButtonIcon(const QPixmap& icon);
    QPixmap ButtonIcon_MouseMove() const { return m_hoverPicture; }
    void SetButtonIcon_MouseMove(const QPixmap& icon);

    // Raised and sunken edge (nothing when borders are off).
    void DRAWUP();
    void DRAWDOWN();
    // Remembers where the picture is now; a pressed face moves it one pixel from there.
    void SUANKI_IMAGE_POZISYONU();

    // Palette variant: latched by every press; the container clears it.
    bool Pressed() const { return m_state.Pressed(); }
    void SetPressed(bool pressed) { m_state.SetPressed(pressed); }
    // Wipes the drawing back to the background.
    void Clear();

    // Property bag: the keys and defaults the forms persist.
    QVariantMap WriteProperties() const;
    void ReadProperties(const QVariantMap& bag);

    // The drawing and where the picture stands, for the window and for tests.
    const QImage& Canvas() const { return m_canvas; }
    QPoint PicturePosition() const { return m_picturePos; }
    QPixmap ShownPicture() const { return m_shownPicture; }
    QPoint CaptionPosition() const { return m_captionPos; }
    // The control as it looks: the drawing with the picture on top.
    QImage Render() const;
    const CoolButtonState& State() const { return m_state; }

    void SetSystemColors(const SystemColors& colors);
    const SystemColors& Colors() const { return m_colors; }

  signals:
    void CLICKED();
    void OnMouseLeave();
    // x and y in pixels of the control; `shift` holds the keyboard modifiers.
    void MouseMove(int button, int shift, int x, int y);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    // A property was set (the form marks itself changed).
    void PropertyChanged(const QString& name);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Redraw();
    void PressedFace();
    void ClearCanvas();
    void DrawCaption(int dx, int dy);
    void Run(const CoolActions& actions, int button, int shift, QPoint pos);
    bool IsInside(QPoint pos) const;
    void Changed(const char* name);

    CoolButtonState m_state;
    SystemColors m_colors;
    QString m_caption = QStringLiteral("TavelButton");
    std::int32_t m_backColor = kSysButtonFace;
    std::int32_t m_textColor = 0;
    bool m_useBorders = true;
    QImage m_background;
    QPixmap m_shownPicture;    // the visible picture
    QPixmap m_hoverPicture;    // shown while the mouse is over the button
    QPixmap m_restorePicture;  // the normal picture, put back when the mouse leaves
    QPoint m_picturePos{0, 1};
    QPoint m_savedPicturePos{0, 1};
    QPoint m_captionPos;
    QImage m_canvas;
    bool m_keyboardFocus = false;
};

}  // namespace glora
