/*
 * Gives liborcus a styles interface that accepts every call and keeps nothing. The class holds no
 * state, so calls may come in any order and any number of times, and a commit reports the same
 * index 0 whatever was set before it.
 */
#pragma once

// The styles of a workbook, taken and dropped: the import reads values only, but liborcus's ods
// reader needs somewhere to put the number and date styles of any file an office program saved
// (without it, it dereferences a null pointer).

#include <orcus/spreadsheet/import_interface.hpp>

namespace rolvane {

// Every setter below has an empty body and every commit_* returns 0. A commit returns the index
// under which liborcus will refer to the item it has just described, so each font, fill, border,
// protection, number format and format record is reported as entry 0. Because no table of entries
// exists here, that one shared index points at nothing.
class IgnoredStyles : public orcus::spreadsheet::iface::import_styles {
    using Color = orcus::spreadsheet::color_elem_t;
    using Direction = orcus::spreadsheet::border_direction_t;

public:
    // The *_count calls are only sizing hints; with nothing stored they are dropped like the
    // values.
    void set_font_count(std::size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(orcus::spreadsheet::underline_t) override {}
    void set_font_underline_width(orcus::spreadsheet::underline_width_t) override {}
    void set_font_underline_mode(orcus::spreadsheet::underline_mode_t) override {}
    void set_font_underline_type(orcus::spreadsheet::underline_type_t) override {}
    void set_font_underline_color(Color, Color, Color, Color) override {}
    void set_font_color(Color, Color, Color, Color) override {}
    void set_strikethrough_style(orcus::spreadsheet::strikethrough_style_t) override {}
    void set_strikethrough_type(orcus::spreadsheet::strikethrough_type_t) override {}
    void set_strikethrough_width(orcus::spreadsheet::strikethrough_width_t) override {}
    void set_strikethrough_text(orcus::spreadsheet::strikethrough_text_t) override {}
    std::size_t commit_font() override { return 0; }

    // Fill patterns and colours arrive here and are discarded; commit_fill then reports entry 0 as
    // for fonts.
    void set_fill_count(std::size_t) override {}
    void set_fill_pattern_type(orcus::spreadsheet::fill_pattern_t) override {}
    void set_fill_fg_color(Color, Color, Color, Color) override {}
    void set_fill_bg_color(Color, Color, Color, Color) override {}
    std::size_t commit_fill() override { return 0; }

    void set_border_count(std::size_t) override {}
    void set_border_style(Direction, orcus::spreadsheet::border_style_t) override {}
    void set_border_color(Direction, Color, Color, Color, Color) override {}
    void set_border_width(Direction, double, orcus::length_unit_t) override {}
    std::size_t commit_border() override { return 0; }

    // Cell protection flags are taken and dropped the same way, and commit_cell_protection also
    // gives 0.
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    std::size_t commit_cell_protection() override { return 0; }

    // Number format codes, which include the date formats of files saved by office programs, are
    // received here and kept nowhere.
    void set_number_format_count(std::size_t) override {}
    void set_number_format_identifier(std::size_t) override {}
    void set_number_format_code(std::string_view) override {}
    std::size_t commit_number_format() override { return 0; }

    // The xf calls combine the indices that earlier commits returned; all of those were 0, so the
    // combination carries nothing and is discarded too.
    void set_cell_xf_count(std::size_t) override {}
    void set_cell_style_xf_count(std::size_t) override {}
    void set_dxf_count(std::size_t) override {}
    void set_xf_font(std::size_t) override {}
    void set_xf_fill(std::size_t) override {}
    void set_xf_border(std::size_t) override {}
    void set_xf_protection(std::size_t) override {}
    void set_xf_number_format(std::size_t) override {}
    void set_xf_style_xf(std::size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(orcus::spreadsheet::hor_alignment_t) override {}
    void set_xf_vertical_alignment(orcus::spreadsheet::ver_alignment_t) override {}
    std::size_t commit_cell_xf() override { return 0; }
    std::size_t commit_cell_style_xf() override { return 0; }
    std::size_t commit_dxf() override { return 0; }

    // Named cell styles and their parents end the same way, and commit_cell_style reports 0.
    void set_cell_style_count(std::size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(std::size_t) override {}
    void set_cell_style_builtin(std::size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    std::size_t commit_cell_style() override { return 0; }
};

} // namespace rolvane
