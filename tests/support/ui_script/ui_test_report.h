#pragma once
// What a test that cannot look into this process learns of its windows, for trees built with the
// tests: every shown window of every shown top-level window as one line of tab-separated
// key=value fields, in window-tree order, a parent before its children:
//   window n=<serial> parent=<serial of the parent, -1 for a top-level window> class=<class name>
//          name=<window name> id=<window id> enabled=0|1 rect=x,y,w,h client=x,y,w,h
//          [top=1 dialog=0|1 title=...] [focus=1]
//          [label=<the text as shown, its lines as it breaks them> needs=w,h
//           [lines=<a static text's, check box's or radio button's lines as GTK draws them>]]
//          [virtual=w,h view=x,y bars=h|v|hv]    a scrolled window
//          [value=n]                              a check box or radio button (0, 1), a choice's
//                                                 or notebook's selection
//          [items=<the choice's items, one a line>]
//          [values=<needs>,<room> longest=<value>]  a choice's or combo box's widest value: the
//                                                 width it takes as the face draws it and the
//                                                 width the face gives the shown value
//          [columns=<index>,<width>,<needs>,<title>, one a line]
//                                                 a list's shown columns: the width each has and
//                                                 the width its title and widest cell need
//          [popup=x,y,w,h;...]                   where the entries of a choice's open pop-up lie
//          [tabs=x,y,w,h;x,y,w,h;...]            a notebook's page tabs, in page order
//          [explanation=<text>]                  a shown constraint mark's words, and those it
//                                                 gave its control
// Rectangles are in screen pixels, where the screen shows the window (TlGetScreenOrigin); the client
// rectangle is the client size at that place. `needs` is the size the label takes as the control
// draws it: a static text as GTK lays it out at its width, a check box's or radio button's text
// with its indicator, a button's with its padding, a bitmap button's under its picture, a group
// box's title with the frame; a control narrower or lower than that does not show the whole text. A window counts as shown when it and every parent are, and a
// notebook page only while it is the notebook's current page. Values escape the backslash, tab,
// line feed and carriage return as \\, \t, \n and \r.
//   screen w=<width> h=<height> work=x,y,w,h     the display and its work area
// comes first;
//   tooltip text=<the text of the tooltip GTK shows, its lines as it breaks them>
// comes last, while one shows.

#include <ostream>
#include <string>

// The top-level windows alone, without what they hold, when asked.
void PdWriteUiTestReport(std::ostream& out, bool topLevelsOnly = false);

// The report's escape of one value, and its reverse (which its readers use).
inline std::string PdUiTestReportEscape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

inline std::string PdUiTestReportUnescape(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return plain;
}
