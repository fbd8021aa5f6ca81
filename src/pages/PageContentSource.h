#pragma once

namespace fh {

// Where a page that waits since the load gets its content: the category
// view, which keeps what the load read. The page elements ask it when such a
// page is first shown or looked into.
class PageContentSource
{
public:
    virtual ~PageContentSource() = default;
    // Gives the page its loaded content and lays it out.
    virtual void fillPage(int page) = 0;
};

} // namespace fh
