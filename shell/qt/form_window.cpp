#include <QAccessibleWidget>
#include <QEvent>
#include <QResizeEvent>

#include "backend.hpp"
#include "peers.hpp"
#include "shell/qt/widgets.hpp"

namespace shell::qt {

namespace {

// A form is a top-level window to screen readers (a "frame"), not a scroll area inside one.
QAccessibleInterface* formAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QScrollArea"))
        if (auto* form = dynamic_cast<FormWindow*>(object))
            return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

FormWindow::FormWindow(const FormDescription& description)
    : canvas_(new QWidget),
      outerSize_(description.width, description.height)
{
    static const bool accessibleAsWindow = (QAccessible::installFactory(formAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setWindowTitle(toQString(description.caption));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setFont(toQFont(description.windowFont));

    QPalette colours = canvas_->palette();
    colours.setColor(QPalette::Window, toQColor(description.background, colours));
    canvas_->setPalette(colours);
    canvas_->setAutoFillBackground(true);
    setWidget(canvas_);
    setWidgetResizable(false);

    // The frame is placed at the described position; until a window manager reports its
    // frame, the client area takes the whole described size.
    move(description.left, description.top);
    resize(outerSize_);
    fitCanvas();
}

void FormWindow::watch(QWidget* control)
{
    control->installEventFilter(this);
    fitCanvas();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        fitCanvas();
    return QScrollArea::eventFilter(watched, event);
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitCanvas();
}

bool FormWindow::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        fitOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

// The canvas covers the viewport and reaches every control; the scroll bars follow it.
void FormWindow::fitCanvas()
{
    QRect reach(0, 0, 0, 0);
    for (const QWidget* child : canvas_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        reach = reach.united(child->geometry());
    const QSize size = viewport()->size().expandedTo(QSize(reach.right() + 1, reach.bottom() + 1));
    if (canvas_->size() != size)
        canvas_->resize(size);
}

// Once the frame is known, the client area shrinks so that frame and client together have
// the described outer size. Later resizes are the user's.
void FormWindow::fitOuterSize()
{
    if (outerSizeFitted_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame == QSize(0, 0))
        return;
    outerSizeFitted_ = true;
    resize(outerSize_ - frame);
}

// The neutral form's and controls' handles on their widgets.

ControlPeer::ControlPeer(QWidget* widget) : widget_(widget)
{
}

std::string ControlPeer::text() const
{
    if (auto* label = qobject_cast<QLabel*>(widget_))
        return toUtf8(label->text());
    if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        return toUtf8(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        return toUtf8(button->text());
    return {};
}

void ControlPeer::setText(std::string_view text)
{
    if (auto* label = dynamic_cast<Label*>(widget_.data()))
        label->setCaption(toQString(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        edit->setText(toQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->setText(toQString(text));
}

void ControlPeer::setBackground(Colour colour)
{
    if (auto* label = dynamic_cast<Label*>(widget_.data()))
        label->setColor(colour);
}

void ControlPeer::click()
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->click();
}

Bounds ControlPeer::bounds() const
{
    const QRect place = widget_->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

FormPeer::FormPeer(const FormDescription& description) : window_(new FormWindow(description))
{
}

FormPeer::~FormPeer()
{
    delete window_;
}

std::unique_ptr<backend::ControlPeer> FormPeer::addControl(const ControlDescription& row, std::function<void()> onClick)
{
    QWidget* const canvas = window_->canvas();
    QWidget* widget = nullptr;
    Label* label = nullptr;
    switch (row.kind) {
    case ControlKind::Label:
        label = new Label(canvas);
        if (row.background.has_value())
            label->setColor(*row.background);
        widget = label;
        break;
    case ControlKind::Edit: {
        auto* edit = new Edit(canvas);
        edit->setText(toQString(row.text));
        widget = edit;
        break;
    }
    case ControlKind::Button: {
        auto* button = new Button(canvas);
        button->setText(toQString(row.text));
        if (onClick)
            QObject::connect(button, &QAbstractButton::clicked, window_, std::move(onClick));
        widget = button;
        break;
    }
    }
    widget->setObjectName(toQString(row.name));
    if (row.font.has_value()) {
        widget->setFont(toQFont(*row.font));
        if (!row.font->colour.systemWindowText) {
            QPalette colours = widget->palette();
            colours.setColor(QPalette::WindowText, toQColor(row.font->colour, colours));
            widget->setPalette(colours);
        }
    }
    widget->setGeometry(row.left, row.top, row.width, row.height);
    if (label != nullptr)
        label->setCaption(toQString(row.text));  // sizes the label to its text
    if (!row.tabOrder.has_value())
        widget->setFocusPolicy(Qt::NoFocus);
    window_->watch(widget);
    return std::make_unique<ControlPeer>(widget);
}

void FormPeer::finish(std::span<backend::ControlPeer* const> tabOrder,
                      std::span<const std::pair<backend::ControlPeer*, backend::ControlPeer*>> promptsForFields)
{
    for (const auto& [prompt, field] : promptsForFields)
        if (auto* label = qobject_cast<QLabel*>(&widgetOf(*prompt)))
            label->setBuddy(&widgetOf(*field));
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(&widgetOf(*tabOrder[i - 1]), &widgetOf(*tabOrder[i]));
    if (!tabOrder.empty())
        widgetOf(*tabOrder.front()).setFocus();
}

void FormPeer::close()
{
    window_->close();
}

QWidget& widgetOf(backend::ControlPeer& peer)
{
    return *static_cast<ControlPeer&>(peer).widget();
}

QWidget& widget(const TControl& control)
{
    return widgetOf(control.peer());
}

FormWindow& window(const TForm& form)
{
    return static_cast<FormPeer&>(form.peer()).window();
}

}  // namespace shell::qt
