/*
 * Wraps a frameless Qt editor in a box, label, prefix icon and error line that the field paints or
 * places itself. maxLines decides whether the editor is a QLineEdit (m_line) or a QTextEdit
 * (m_multi); one of them exists, and editor() gives it to code that need not care which. An edit
 * runs from the editor's textChanged through editedByUser to the page's onChanged, while
 * m_settingText holds that path shut during setText. heightForWidth, boxRect and placeChildren
 * build on the same measurements and must change together, or the field would reserve a different
 * height from the one it fills.
 */
#include "ui/kit/AppFormField.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/FieldBox.h"
#include "ui/kit/StyledText.h"
#include "ui/kit/ThemedLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace {

const TextFieldStyle& fieldStyle()
{
    return activeTheme().textField;
}

// Space between the floating label and the open stretch of the border on either side.
constexpr qreal labelGapPadding = 4;

} // namespace

AppFormField::AppFormField(const QString& label, Options options, QWidget* parent)
    : QWidget(parent)
    , m_label(label)
    , m_options(std::move(options))
    , m_error(new ThemedLabel(QString(), fieldStyle().error, this))
{
    m_error->setObjectName(QStringLiteral("errorText"));
    if (m_options.maxLines > 1)
        createMultiLineEditor();
    else
        createLineEditor();
    // editor() is usable only from here on, after one of the two creators has run; the focus
    // proxy, the event filter and the refreshes below rely on it.
    QWidget* edit = editor();
    edit->setAccessibleName(label);
    edit->setInputMethodHints(keyboardInputHints(m_options.keyboardType, m_options.capitalization)
        | (m_options.obscureText ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                                 : Qt::ImhNone));
    // Focus changes and presses go to the editor, not to this widget, so the filter is how the
    // field learns of them.
    edit->installEventFilter(this);
    if (m_multi)
        m_multi->viewport()->installEventFilter(this); // where a multi-line editor gets its presses
    setFocusProxy(edit);
    // Reparenting makes the field own the suffix and lets placeChildren position it in the field's
    // coordinates.
    if (QWidget* suffix = m_options.decoration.suffix)
        suffix->setParent(this);
    // Only the editor is disabled, not the field, which is why painting and mouse handling ask
    // editor()->isEnabled().
    edit->setEnabled(m_options.enabled);
    if (m_options.readOnly)
        makeReadOnly();

    // The height depends on the width, as the error text and a multi-line text wrap, so layouts
    // are told to ask heightForWidth.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    refreshError();
    refreshPlaceholder();
}

void AppFormField::createLineEditor()
{
    m_line = new QLineEdit(this);
    makeBareEditor(m_line);
    m_line->setFrame(false);
    m_line->setFont(fieldStyle().text.font());
    m_line->setEchoMode(m_options.obscureText ? QLineEdit::Password : QLineEdit::Normal);
    if (m_options.formatter) {
        // setValidator does not take ownership; the parent makes the formatter go with the editor.
        m_options.formatter->setParent(m_line);
        m_line->setValidator(m_options.formatter);
    }
    // Every change but the page's own setText is an edit: assistive tools set the text without
    // the textEdited signal that typing gives.
    connect(m_line, &QLineEdit::textChanged, this, [this] {
        if (!m_settingText)
            editedByUser();
        update();
    });
    // With a validator set, QLineEdit emits returnPressed only for acceptable input, so submitted
    // is held back until then.
    connect(m_line, &QLineEdit::returnPressed, this, &AppFormField::submitted);
}

void AppFormField::createMultiLineEditor()
{
    m_multi = new QTextEdit(this);
    m_multi->setAcceptRichText(false);
    m_multi->setFrameShape(QFrame::NoFrame);
    m_multi->setFont(fieldStyle().text.font());
    // Without a document margin the text starts exactly at the content padding, and the document's
    // height in editorHeight is that of the text alone.
    m_multi->document()->setDocumentMargin(0);
    // Tab moves on to the next field instead of inserting a tab character.
    m_multi->setTabChangesFocus(true);
    m_multi->viewport()->setAutoFillBackground(false);
    m_multi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    makeBareEditor(m_multi);
    // A formatter filters one-line input only: the kit's multi-line fields (notes, news bodies)
    // take free text.
    delete m_options.formatter;
    // The field owns the formatter it was given even when it has no use for it; clearing the
    // pointer keeps m_options from holding a deleted object.
    m_options.formatter = nullptr;
    connect(m_multi, &QTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            editedByUser();
        // The text's height may have changed. updateGeometry asks the layout for a new height, and
        // placing the children at once keeps the editor right even if no resize follows.
        updateGeometry();
        placeChildren();
        update();
    });
}

void AppFormField::makeReadOnly()
{
    if (m_line) {
        m_line->setReadOnly(true);
        return;
    }
    // setReadOnly resets the interaction flags to mouse selection, so the flags that add keyboard
    // selection must be set after it.
    m_multi->setReadOnly(true);
    m_multi->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QWidget* AppFormField::editor() const
{
    return m_line ? static_cast<QWidget*>(m_line) : static_cast<QWidget*>(m_multi);
}

QString AppFormField::text() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

void AppFormField::setText(const QString& text)
{
    // Setting equal text would still move the cursor, so a page that writes the value back from
    // onChanged does not disturb typing.
    if (text == this->text())
        return;
    // textChanged is emitted inside the setter calls below, so the flag covers exactly those and
    // onChanged is not called for the page's own text.
    m_settingText = true;
    if (m_line) {
        m_line->setText(text);
        // A field that only shows its text reads it from the start.
        if (!m_line->isEnabled())
            m_line->home(false);
    } else
        m_multi->setPlainText(text);
    m_settingText = false;
    // The handler skipped editedByUser, which otherwise updates the placeholder.
    refreshPlaceholder();
    update();
}

void AppFormField::editedByUser()
{
    refreshPlaceholder();
    if (m_options.onChanged)
        m_options.onChanged(text());
}

void AppFormField::setErrorText(const QString& errorText)
{
    m_options.errorText = errorText;
    refreshError();
}

QString AppFormField::shownErrorText() const
{
    // The field's own error wins over the decoration's; setting it to an empty string brings the
    // decoration's back into view.
    return m_options.errorText.isEmpty() ? m_options.decoration.errorText : m_options.errorText;
}

void AppFormField::refreshError()
{
    const QString error = shownErrorText();
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    editor()->setAccessibleDescription(error);
    // Showing or hiding the error changes the field's height, so the layout is notified and the
    // children are placed again.
    updateGeometry();
    placeChildren();
    update();
}

void AppFormField::setObscured(bool obscured)
{
    m_options.obscureText = obscured;
    if (m_line)
        m_line->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
}

bool AppFormField::isObscured() const
{
    // A multi-line field reports false whatever obscureText holds, since only the line editor has
    // an echo mode.
    return m_line && m_line->echoMode() == QLineEdit::Password;
}

bool AppFormField::isLabelFloating() const
{
    // Both the painted label and the placeholder follow this answer, so the label text is not
    // shown twice inside the box.
    return editor()->hasFocus() || !text().isEmpty();
}

void AppFormField::refreshPlaceholder()
{
    // The hint repeats the label, so it shows only once the label has floated away.
    const QString hint = isLabelFloating() ? m_label : QString();
    if (m_line)
        m_line->setPlaceholderText(hint);
    else
        m_multi->setPlaceholderText(hint);
}

std::optional<AppIcon> AppFormField::prefixIcon() const
{
    return m_options.icon ? m_options.icon : m_options.decoration.prefixIcon;
}

qreal AppFormField::labelReserve() const
{
    // The floating label is centred on the box's top border; its glyphs reach above the border by
    // their height over the baseline less half of ascent minus descent. The field's own space
    // above the box holds that part, and only what it cannot hold is added (nothing at the
    // theme's sizes), so the form's stated spacing is the spacing seen between the boxes.
    const QFontMetricsF metrics(fieldStyle().floatingLabel.font());
    // The rectangle's top is negative above the baseline, hence the sign. With glyphs 10 high,
    // ascent 12 and descent 4, the label reaches 10 - 4 = 6 above the border: a margin of 8
    // absorbs that and gives 0, a margin of 4 gives 2.
    const qreal glyphsAboveBaseline = -metrics.tightBoundingRect(QStringLiteral("bdfhkl\u00e0\u00e9")).top();
    const qreal aboveBorder = glyphsAboveBaseline - (metrics.ascent() - metrics.descent()) / 2;
    return std::max<qreal>(0, std::ceil(aboveBorder) - activeTheme().formField.verticalMargin);
}

int AppFormField::editorWidth(int width) const
{
    const TextFieldStyle& style = fieldStyle();
    const int left = prefixIcon() ? style.iconBoxWidth : style.contentPadding.left();
    const int right = m_options.decoration.suffix ? style.iconBoxWidth : style.contentPadding.right();
    // An icon box replaces the padding on its side. With a 48 wide icon box on the left and a
    // padding of 16 on the right, a width of 320 leaves 256; a field too narrow gives 0 rather
    // than a negative width.
    return qMax(0, width - left - right);
}

int AppFormField::editorHeight(int width) const
{
    const qreal line = fieldStyle().text.lineSpacing();
    if (m_line)
        return int(std::ceil(line));
    QTextDocument* document = m_multi->document();
    // The live document is laid out at the asked width just to measure it, then gets its old width
    // back, so asking for a height does not rewrap the visible text.
    const qreal previousWidth = document->textWidth();
    document->setTextWidth(editorWidth(width));
    const qreal contentHeight = document->size().height();
    document->setTextWidth(previousWidth);
    const qreal lineHeight = QFontMetricsF(m_multi->font()).lineSpacing();
    const qreal limit = m_options.maxLines * lineHeight;
    return int(std::ceil(qBound(line, contentHeight, limit)));
}

int AppFormField::heightForWidth(int width) const
{
    const TextFieldStyle& style = fieldStyle();
    const int margin = activeTheme().formField.verticalMargin;
    int height = margin + int(labelReserve()) + style.contentPadding.top() + editorHeight(width)
        + style.contentPadding.bottom() + margin;
    // The error is measured at the width placeChildren gives it, the field's less the left
    // padding, so it wraps the same way in both.
    if (!shownErrorText().isEmpty())
        height += style.errorGap + m_error->heightForWidth(width - style.contentPadding.left());
    return height;
}

QSize AppFormField::sizeHint() const
{
    constexpr int preferredWidth = 320;
    return { preferredWidth, heightForWidth(preferredWidth) };
}

QSize AppFormField::minimumSizeHint() const
{
    const TextFieldStyle& style = fieldStyle();
    // Room for an icon box on both sides plus the left padding, whether or not the icons are
    // present.
    const int width = 2 * style.iconBoxWidth + style.contentPadding.left();
    return { width, heightForWidth(width) };
}

bool AppFormField::hasHeightForWidth() const
{
    return true;
}

QRectF AppFormField::boxRect() const
{
    const TextFieldStyle& style = fieldStyle();
    // The box starts below the outer margin and the label's reserve and spans the full width; the
    // error line lies beneath it, outside this rectangle.
    const qreal top = activeTheme().formField.verticalMargin + labelReserve();
    const qreal height = style.contentPadding.top() + editorHeight(width()) + style.contentPadding.bottom();
    return { 0, top, qreal(width()), height };
}

void AppFormField::placeChildren()
{
    const TextFieldStyle& style = fieldStyle();
    const QRectF box = boxRect();
    const int left = prefixIcon() ? style.iconBoxWidth : style.contentPadding.left();
    editor()->setGeometry(QRect(
        left, int(box.top()) + style.contentPadding.top(), editorWidth(width()), editorHeight(width())));
    if (QWidget* suffix = m_options.decoration.suffix) {
        const QSize size = suffix->sizeHint();
        // The suffix keeps its own size and is centred in the icon box at the right end. With a
        // box ending at 320 and an icon box of 48, the centre is at 296, so a 24 wide suffix
        // starts at 284.
        const QPointF centre(box.right() - style.iconBoxWidth / 2.0, box.center().y());
        suffix->setGeometry(
            QRect((centre - QPointF(size.width() / 2.0, size.height() / 2.0)).toPoint(), size));
    }
    const int errorTop = int(std::ceil(box.bottom())) + style.errorGap;
    const int errorWidth = width() - style.contentPadding.left();
    m_error->setGeometry(
        style.contentPadding.left(), errorTop, errorWidth, m_error->heightForWidth(errorWidth));
}

void AppFormField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void AppFormField::paintEvent(QPaintEvent*)
{
    const TextFieldStyle& style = fieldStyle();
    const bool enabled = editor()->isEnabled();
    const bool focused = editor()->hasFocus();
    const bool failed = !shownErrorText().isEmpty();
    // The cases are in order of precedence. A disabled field, or a read-only one without focus,
    // takes the disabled border even when it has an error, whose text still shows below; a focused
    // read-only field is treated like an editable one.
    const BorderSide border = (!enabled || (m_options.readOnly && !focused)) ? style.disabledBorder
        : failed  ? (focused ? style.focusedErrorBorder : style.errorBorder)
        : focused ? style.focusedBorder
                  : style.enabledBorder;
    const QRectF box = boxRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QRectF gap;
    const bool floating = isLabelFloating();
    const QRect editorArea = editor()->geometry();
    if (floating) {
        // One line on the border between its rounded corners; a label too long for it is elided.
        const StyledText label(
            m_label, style.floatingLabel, box.width() - 2 * (style.radius + labelGapPadding), 1);
        const QPointF origin(box.left() + style.radius + labelGapPadding, box.top() - label.height() / 2);
        // The stretch of the top border left open for the label: 2 above and 2 below the line, and
        // 4 wider than the text on either side. A label 50 wide opens 58, starting where the
        // rounded corner ends.
        gap = QRectF(
            origin.x() - labelGapPadding, box.top() - 2, label.naturalWidth() + 2 * labelGapPadding, 4);
        paintFieldBox(painter, box, style.radius, style.fill, border, gap);
        label.paint(painter, origin);
    } else {
        paintFieldBox(painter, box, style.radius, style.fill, border);
        const StyledText label(m_label, style.label, editorArea.width(), 1);
        // The resting label is centred on the first text line, not on the whole editor, so in a
        // taller multi-line field it sits where typing will begin.
        const qreal lineTop = editorArea.top() + (style.text.lineSpacing() - label.height()) / 2;
        label.paint(painter, QPointF(editorArea.left(), lineTop));
    }
    if (const std::optional<AppIcon> icon = prefixIcon()) {
        const QRectF iconBox(box.left(), box.top(), style.iconBoxWidth, box.height());
        const QColor color
            = enabled ? style.prefixIcon : withOpacity(style.prefixIcon, style.disabledTextOpacity);
        IconFont::paint(painter, iconBox, *icon, color, style.iconSize);
    }
}

void AppFormField::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // This handles presses beside the editor, on the padding, icon or border, and passes the focus
    // on as if the text had been pressed; presses on the editor itself come through eventFilter.
    if (!editor()->isEnabled())
        return;
    editor()->setFocus(Qt::MouseFocusReason);
    if (m_options.onTap)
        m_options.onTap();
}

void AppFormField::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Disabling the field also disables its editor, which changes the border and icon colours that
    // paintEvent picks.
    if (event->type() == QEvent::EnabledChange)
        update();
}

bool AppFormField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor() || (m_multi && watched == m_multi->viewport())) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Qt moves the focus before it sends these events, so hasFocus() already gives the new
            // state and the hint can be updated at once.
            refreshPlaceholder();
            update();
            break;
        case QEvent::MouseButtonPress:
            if (m_options.onTap)
                m_options.onTap();
            break;
        case QEvent::EnabledChange:
            update();
            break;
        default:
            break;
        }
    }
    // The events are observed, not consumed, so the editor still handles its own focus and
    // presses.
    return QWidget::eventFilter(watched, event);
}
