#pragma once
// How the cached static layer (GlSceneRenderer) follows a change of what it shows. When only the light
// changed while the layer serves frame after frame (the day-night light: a step every second or so by day,
// several a second at dawn), the new layer is drawn into a second buffer a band per frame while the old one
// stays shown, and the two trade places when the last band is in: the step costs an eighth of a layer in each
// of eight frames instead of one frame that takes two to three times as long. A light that moves on meanwhile
// does not start the bands again (the next run follows it), so the static part lags the light by at most two
// runs; a new shadow map does, as bands of two maps would not join. A step that comes after a pause (drawing
// on demand, the board left alone) is drawn in one whole frame instead, the cheapest single frame. Any other
// change draws the layer again at once, or the frame whole while the view or the light keeps moving. No GL
// here: the renderer asks, then draws.
namespace engine {

class StaticLayerPlan {
public:
    static constexpr int BANDS = 8;         // 0.13 s at 60 Hz: a light step lagging that long cannot show
    static constexpr int MAX_RESTARTS = 2;  // new shadow maps that may start the bands again
    // Frames from one light-only run's swap to the start of the next: at dawn the light steps several times a
    // second, and a layer a few tenths of a second behind a light that moves a degree a second cannot show.
    static constexpr int RUN_SPACING_FRAMES = 24;

    // What the renderer found for this frame's static part.
    struct Frame {
        bool matchesShown = false;   // looks like the layer shown
        bool sameScene = false;      // differs from the layer shown in the light alone
        bool settled = false;        // looks like the last frame's
        bool matchesNext = false;    // looks like the layer being drawn in bands
        bool continuesNext = false;  // differs from it in the light alone, with the same shadow map
        bool atOnce = false;         // must show its own light now (a screenshot): the bands left all at once
        bool framesRunOn = true;     // the frame before was drawn one display period ago, not after a pause
    };
    enum class Step {
        Show,       // copy the shown layer, nothing to draw
        DrawWhole,  // no layer this frame: the view or the light is on the move
        RedrawNow,  // draw the shown layer again, then copy it
        DrawBands,  // draw bands [firstBand, firstBand + bandCount) of the next layer, then copy the shown one
    };
    struct Decision {
        Step step = Step::Show;
        int firstBand = 0;  // 0 starts the next layer afresh
        int bandCount = 0;
        bool swap = false;  // the next layer is complete: it becomes the shown one before the copy
    };

    Decision Decide(const Frame& frame);
    bool pending() const { return _drawing; }  // a next layer is half drawn: more frames must come
    void Reset();                              // the layer is gone (buffers lost or the layer turned off)

private:
    Decision Bands(bool fresh, bool atOnce);

    bool _served = false;   // the shown layer served a frame after the one it was drawn in
    bool _drawing = false;  // a next layer is being drawn
    int _bandsDone = 0;
    int _restarts = 0;
    int _framesSinceRun = RUN_SPACING_FRAMES;  // since the last light-only run swapped in
};

}  // namespace engine
