#pragma once
// What the picture-list model asks of the view that shows it (the thumbnail grid). The model
// decides when; the view decides how. Called on the UI thread only.

class TImgListView {
public:
    virtual ~TImgListView() = default;
    // The whole list was replaced: repaint, loading the visible thumbnails synchronously.
    virtual void ShowAssignedItems() = 0;
    // Start producing the remaining thumbnails in the background.
    virtual void StartIdleLoading() = 0;
    // Stop background loading (the list is being cleared).
    virtual void StopIdleLoading() = 0;
};
