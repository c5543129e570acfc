// A window of the model as widgets: shows its views, and turns keys and clicks into its events.
#pragma once

#include "qt/event_queue.h"
#include "qt/form_layout.h"

#include <QDialog>

namespace plov {

class FormDialog final : public QDialog {
public:
    FormDialog(const WindowView& view, EventQueue& events, QWidget* parent);
    ~FormDialog() override;

    void present(const WindowView& view);

private:
    std::vector<ControlWidget> makeControls();
    void chainControls();
    void report(Event event);
    void commitEdits();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

    bool takeKey(QKeyEvent& key);
    void takeEnter(int control);

    void focusControl(int control);
    int firstFocus() const;
    int defaultButton() const;
    int focused() const;
    int find(const std::function<bool(const ControlView&)>& wanted) const;
    int find(ControlKind kind) const;

    EventQueue& events_;
    WindowView view_;
    bool muted_ = true; ///< while the widgets change for a reason other than the person
    std::vector<ControlWidget> controls_;
    FormLayout layout_;
};

} // namespace plov
