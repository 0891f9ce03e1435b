#pragma once
// Shows a run over all records in the wait window: the window opens when the
// run begins writing, shows each progress report with its bar and the
// calculator icon, and closes when the run ends. Its Stop button raises the
// run's stop token, which ends the run after the record being written. The
// run works on the GUI thread, so at each report the event loop runs once:
// the window repaints and a press of Stop takes effect. The caller keeps the
// controls that could start another run disabled meanwhile (the engine
// refuses one anyway).

class inbreedingold;

namespace coiWaitWindow {

// Connects the engine's run signals to the wait window for the engine's
// lifetime. Call once per engine.
void attach(inbreedingold* engine);

} // namespace coiWaitWindow
