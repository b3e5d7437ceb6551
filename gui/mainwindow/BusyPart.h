#pragma once
// A part of the main window that can keep it from closing or from switching projects while it
// works: background thumbnail loading, a running build, an open colour pop-up. The main window
// asks every registered part; it retries a refused close every 500 ms.
// Called on the UI thread only.

class BusyPart {
public:
    virtual ~BusyPart() = default;

    // True while the window must not close yet. A part that says so starts winding down (loaders
    // are asked to stop, a pop-up closes itself); a build is left to finish.
    virtual bool refusesClose() = 0;
    // True while another project must not be opened (a build is writing this one).
    virtual bool blocksProjectOpen() const { return false; }
};
