/*
 * Implements a neutral form's window as a scroll area around one canvas widget that holds the
 * controls. The constructor lays out the window, the add functions each create a widget, place it
 * and return a peer for it, and finish() then links prompts to fields and sets the tab order and
 * first focus. From then on events keep the sizes right: a control that moves or grows enlarges
 * the canvas, and the first frame the window manager reports shrinks the client area. A roster
 * shared by all forms leads from a neutral form back to its window, and the window's own rosters
 * lead from peers to widgets.
 */
#include "shell/qt/form_window.hpp"

#include <QAccessibleWidget>
#include <QEvent>
#include <QResizeEvent>

#include <vector>

#include "controls.hpp"
#include "shell/qt/text.hpp"
#include "shell/qt/widgets.hpp"

namespace shell::qt {

namespace {

backend::Roster<FormWindow>& liveForms()
{
    static backend::Roster<FormWindow> forms;
    return forms;
}

// A form is a top-level window to screen readers (a "frame"), not a scroll area inside one.
QAccessibleInterface* formAccessible(const QString& className, QObject* object)
{
    // FormWindow declares no Q_OBJECT, so Qt asks for it under its base's class name. The roster
    // tells a form from an ordinary scroll area, which gets null here and is left to Qt's other
    // factories.
    if (className == QLatin1String("QScrollArea"))
        if (FormWindow* form = liveForms().findIf([object](const FormWindow& f) { return &f == object; }))
            return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

FormWindow::FormWindow(const FormDescription& description)
    : canvas_(new QWidget),
      outerSize_(description.width, description.height)
{
    // A static initialiser, so the factory is installed once per process however many forms are
    // made.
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
    // fitCanvas() alone decides the canvas's size; the scroll area must not stretch it.
    setWidgetResizable(false);

    // The frame is placed at the described position; until a window manager reports its
    // frame, the client area takes the whole described size.
    move(description.left, description.top);
    resize(outerSize_);
    fitCanvas();
    liveForms().add(*this);
}

FormWindow::~FormWindow()
{
    // The controls refer to this window, so they must be destroyed before it; TForm ensures that
    // by declaring its controls after its peer.
    liveForms().remove(*this);
}

const backend::Roster<FormWindow>& FormWindow::alive()
{
    return liveForms();
}

std::unique_ptr<backend::LabelPeer> FormWindow::addLabel(const ControlDescription& row)
{
    auto* label = new LabelWidget(canvas_);
    if (row.background.has_value())
        label->setColor(*row.background);
    // Has to come before setCaption(): it applies the row's width and height, which would
    // otherwise replace the size fitted to the text.
    describe(*label, row);
    label->setCaption(toQString(row.text));  // sizes the label to its text
    adopt(*label, row);
    return std::make_unique<Label>(*this, *label);
}

std::unique_ptr<backend::EditPeer> FormWindow::addEdit(const ControlDescription& row)
{
    auto* edit = new EditWidget(canvas_);
    edit->setText(toQString(row.text));
    describe(*edit, row);
    adopt(*edit, row);
    return std::make_unique<Edit>(*this, *edit);
}

std::unique_ptr<backend::ButtonPeer> FormWindow::addButton(const ControlDescription& row, std::function<void()> onClick)
{
    auto* button = new ButtonWidget(canvas_);
    button->setText(toQString(row.text));
    // An empty handler stays unconnected, since calling an empty std::function throws.
    if (onClick)
        QObject::connect(button, &QAbstractButton::clicked, this, std::move(onClick));
    describe(*button, row);
    adopt(*button, row);
    return std::make_unique<Button>(*this, *button);
}

void FormWindow::describe(QWidget& control, const ControlDescription& row) const
{
    control.setObjectName(toQString(row.name));
    if (row.font.has_value()) {
        control.setFont(toQFont(*row.font));
        if (!row.font->colour.systemWindowText) {
            QPalette colours = control.palette();
            colours.setColor(QPalette::WindowText, toQColor(row.font->colour, colours));
            control.setPalette(colours);
        }
    }
    control.setGeometry(row.left, row.top, row.width, row.height);
}

void FormWindow::adopt(QWidget& control, const ControlDescription& row)
{
    if (!row.tabOrder.has_value())
        control.setFocusPolicy(Qt::NoFocus);
    // Lets eventFilter() notice later changes, such as a label resized by a new caption. The
    // geometry set by describe() came before the filter, hence the direct fitCanvas() call.
    control.installEventFilter(this);
    fitCanvas();
}

void FormWindow::finish(std::span<backend::ControlPeer* const> tabOrder,
                        std::span<const std::pair<backend::LabelPeer*, backend::EditPeer*>> promptsForFields)
{
    for (const auto& [prompt, field] : promptsForFields)
        labels_.of(*prompt).prompt(widgetOf(*field));
    // Links neighbours front to back: A, B, C gives (A, B), then (B, C).
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(&widgetOf(*tabOrder[i - 1]), &widgetOf(*tabOrder[i]));
    if (!tabOrder.empty())
        widgetOf(*tabOrder.front()).setFocus();
}

void FormWindow::close()
{
    // Qualified, because a plain close() would call this function again without end.
    QScrollArea::close();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        fitCanvas();
    // The event is passed on, never swallowed: QScrollArea watches its canvas through this same
    // filter to update the scroll bars.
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
    // QRect::right() is left + width - 1, hence the + 1: a control at 10, 100 wide, needs 110
    // pixels. A viewport of 300 keeps the canvas at 300; one of 80 leaves it at 110, to be
    // scrolled. With no controls the reach is 0.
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
    // No frame reported yet; a later show, move, resize or activation tries again.
    if (frame == QSize(0, 0))
        return;
    // Set before resize(), whose resize event comes back here through event(). Example: 300 x 200
    // described with a frame adding 8 x 30 gives a client area of 292 x 170.
    outerSizeFitted_ = true;
    resize(outerSize_ - frame);
}

QWidget& FormWindow::widgetOf(const backend::ControlPeer& peer) const
{
    return controls_.of(peer).widget();
}

LabelWidget& FormWindow::widgetOf(const backend::LabelPeer& peer) const
{
    return labels_.of(peer).typed();
}

EditWidget& FormWindow::widgetOf(const backend::EditPeer& peer) const
{
    return edits_.of(peer).typed();
}

ButtonWidget& FormWindow::widgetOf(const backend::ButtonPeer& peer) const
{
    return buttons_.of(peer).typed();
}

FormWindow& window(const TForm& form)
{
    return FormWindow::alive().of(form.peer());
}

QWidget& widget(const TForm& form, std::string_view name)
{
    // Asking for TControl accepts a control of any kind; the functions below also throw
    // std::logic_error when the name belongs to another kind.
    return window(form).widgetOf(form.control<TControl>(name).peer());
}

LabelWidget& label(const TForm& form, std::string_view name)
{
    return window(form).widgetOf(form.control<TLabel>(name).peer());
}

EditWidget& edit(const TForm& form, std::string_view name)
{
    return window(form).widgetOf(form.control<TEdit>(name).peer());
}

ButtonWidget& button(const TForm& form, std::string_view name)
{
    return window(form).widgetOf(form.control<TButton>(name).peer());
}

}  // namespace shell::qt
