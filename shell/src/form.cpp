#include "shell/form.hpp"

#include <QAccessibleWidget>
#include <QEvent>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

#include "shell/application.hpp"

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void setTextColour(QWidget* widget, shell::Colour colour)
{
    if (colour.systemWindowText)
        return;
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, shell::toQColor(colour, colours));
    widget->setPalette(colours);
}

// The one place where click handlers run: whatever they throw goes to the application's
// error handling here and never reaches Qt's event loop.
void dispatch(const TForm::Handler& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        try {
            if (TApplication* application = TApplication::instance())
                application->HandleException(std::current_exception());
            else
                qCritical("An error left a click handler with no application to report it");
        } catch (...) {
            qCritical("An error could not be reported");
        }
    }
}

// A form is a top-level window to screen readers (a "frame"), not a scroll area inside one.
QAccessibleInterface* formAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QScrollArea"))
        if (auto* form = dynamic_cast<TForm*>(object))
            return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

TForm::TForm(const shell::FormDescription& description, std::initializer_list<HandlerBinding> handlers)
    : canvas_(new QWidget), outerSize_(description.width, description.height)
{
    static const bool accessibleAsWindow = (QAccessible::installFactory(formAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setWindowTitle(toQString(description.caption));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setFont(shell::toQFont(description.windowFont));

    QPalette colours = canvas_->palette();
    colours.setColor(QPalette::Window, shell::toQColor(description.background, colours));
    canvas_->setPalette(colours);
    canvas_->setAutoFillBackground(true);
    setWidget(canvas_);
    setWidgetResizable(false);

    for (const shell::ControlDescription& row : description.controls)
        addControl(row, handlers);
    // Screen readers announce an entry field with the label that prompts for it.
    for (const shell::ControlDescription& row : description.controls)
        if (!row.promptFor.empty())
            control<QLabel>(row.name)->setBuddy(control<QWidget>(row.promptFor));

    // Tab order and the first focus follow the described tab order.
    std::vector<const shell::ControlDescription*> ordered;
    for (const shell::ControlDescription& row : description.controls)
        if (row.tabOrder.has_value())
            ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return *a->tabOrder < *b->tabOrder; });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(control<QWidget>(ordered[i - 1]->name), control<QWidget>(ordered[i]->name));
    if (!ordered.empty())
        control<QWidget>(ordered.front()->name)->setFocus();

    // The frame is placed at the described position; until a window manager reports its
    // frame, the client area takes the whole described size.
    move(description.left, description.top);
    resize(outerSize_);
    fitCanvas();
}

void TForm::addControl(const shell::ControlDescription& row, std::initializer_list<HandlerBinding> handlers)
{
    QWidget* widget = nullptr;
    switch (row.kind) {
    case shell::ControlKind::Label: {
        auto* label = new TLabel(canvas_);
        if (row.background.has_value())
            label->setColor(*row.background);
        widget = label;
        break;
    }
    case shell::ControlKind::Edit: {
        auto* edit = new TEdit(canvas_);
        edit->setText(toQString(row.text));
        widget = edit;
        break;
    }
    case shell::ControlKind::Button: {
        auto* button = new TButton(canvas_);
        button->setText(toQString(row.text));
        widget = button;
        break;
    }
    }
    widget->setObjectName(toQString(row.name));
    if (row.font.has_value()) {
        widget->setFont(shell::toQFont(*row.font));
        setTextColour(widget, row.font->colour);
    }
    widget->setGeometry(row.left, row.top, row.width, row.height);
    if (auto* label = dynamic_cast<TLabel*>(widget))
        label->setCaption(toQString(row.text));  // sizes the label to its text
    if (!row.tabOrder.has_value())
        widget->setFocusPolicy(Qt::NoFocus);

    if (!row.onClick.empty()) {
        const auto binding = std::find_if(handlers.begin(), handlers.end(),
                                          [&](const HandlerBinding& h) { return h.name == row.onClick; });
        auto* button = dynamic_cast<QAbstractButton*>(widget);
        if (binding == handlers.end() || button == nullptr)
            throw std::logic_error("no click handler named " + std::string(row.onClick) + " for " +
                                   std::string(row.name));
        connect(button, &QAbstractButton::clicked, this, [handler = binding->handler] { dispatch(handler); });
    }
    widget->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        fitCanvas();
    return QScrollArea::eventFilter(watched, event);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitCanvas();
}

bool TForm::event(QEvent* event)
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
void TForm::fitCanvas()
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
void TForm::fitOuterSize()
{
    if (outerSizeFitted_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame == QSize(0, 0))
        return;
    outerSizeFitted_ = true;
    resize(outerSize_ - frame);
}
