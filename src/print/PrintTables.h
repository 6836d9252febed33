#pragma once

#include "print/DrawObject.h"

#include <string>
#include <vector>

// The three tables of labels and values beside the plot.

namespace mca {

class CPrintTable : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

protected:
    struct CLayout
    {
        const char* title;
        bool condensedTitle;
        int rows;          // those that there is room for
        double labelShare; // of the table's width
    };

    struct CRow
    {
        std::string label;
        std::string value;
    };

    void Fill(const CLayout& layout, const std::vector<CRow>& rows);
};

class CPrintHWSetup final : public CPrintTable
{
public:
    using CPrintTable::CPrintTable;

private:
    void CreateChildren() override;
};

class CPrintStatus final : public CPrintTable
{
public:
    using CPrintTable::CPrintTable;

private:
    void CreateChildren() override;
};

class CPrintCursor final : public CPrintTable
{
public:
    using CPrintTable::CPrintTable;

private:
    void CreateChildren() override;
};

} // namespace mca
