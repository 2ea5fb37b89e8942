#pragma once
// What a frame's screenshot shows, as a question source names it: the slide's objects, the panes and views
// of the program window, and the dialog window a step finds open, each written as one statement
//
//     KIND[#NAME] [PLACE] [key=value | flag]… [WORDS] [key=value | flag]…
//
// PLACE is "x,y" or "l,t,r,b" in the frame's coordinates; WORDS are the texts the thing shows, several
// separated by "|" (a table's cells row by row, a list's entries, a SmartArt graphic's shapes).
//
// What the slide holds stays from frame to frame until a statement changes it: a later statement of the
// same KIND#NAME (the name defaults to the kind) replaces the earlier one, "remove KIND[#NAME]" takes it
// away. A dialog window ("screen window …") brings its own statements; "screen same" keeps the previous
// frame's window with what it showed, a statement at the same place replacing the earlier one (a box ticked
// since) — but for its captions, which belong to the controls of their own frame; a frame without a screen
// statement shows the program window alone.
//
// Slide and program window (kept):
//   layout title-body|title|title-only|blank|title-content   title WORDS      body PARA|PARA
//                                    (title-content: an empty body shows the six insert icons at its centre)
//   layout … titlebox=L,T,R,B        the title placeholder there (slide coordinates), where a class's box for
//                                    typing the title stands
//   slides N [current=K] [picked=K,K] [first=F] [TITLE|TITLE…]  the slide pane's thumbnails (picked: selected
//                                    too; first: the pane scrolled down to slide F)
//   slides … [pitch=P] [height=H]    thumbnails P apart and H high
//   slides … NAME|NAME=LAYOUT         (master view: the layouts by name, each thumbnail with its placeholders;
//                                    a renamed one keeps the layout it was)
//   textbox L,T,R,B PARA|PARA [px=N] [align=center|right] [valign=middle|bottom]
//   line X,Y WORDS [px=N] [bold]     a line of slide text, no box
//   table L,T,R,B rows=R cols=C [style=NAME|#RRGGBB|sheet] [effect=bevel] [CELL|CELL…]      chart L,T,R,B type=column|bar|line|pie|area|…
//   shape L,T,R,B type=rect|ellipse|roundrect|triangle|diamond|arrow|star|path|sound|… [color=#RRGGBB] [fill=none] [WORDS]
//                                    (type=动作按钮：声音 …: an action button by its gallery name, bevel and sign)
//                                    (path: a motion path; sound: the loudspeaker of a sound; icon: an
//                                    object shown as an icon, its file's icon [icon=file|picture|show] over
//                                    its caption, the WORDS)
//   picture L,T,R,B [SUBJECT]        clipart L,T,R,B [SUBJECT]        wordart L,T,R,B WORDS
//   smartart L,T,R,B type=list|process|cycle|venn|radialvenn|hierarchy|… SHAPE|SHAPE   equation L,T,R,B WORDS
//   dashed L,T,R,B                   highlight L,T,R,B (selected text)    ruler [top=Y] [first=X] [left=X]
//   handles L,T,R,B                  (a selected part of an object: an axis, a legend, a placeholder)
//   chart … [axis=X] puts the value axis at X, [plot=l,t,r,b] the plot area there, [legend=top|right|
//   bottom|left|none], [cats=NAME,NAME…] [series=NAME,NAME…] ("_" a blank), [bars=PERCENT] of a category
//   the bars take, [max=V]
//   shape … [fill=COLOUR|none] [line=COLOUR|none] [weight=N] [dash=dash|dot|dashdot] [texture=NAME]
//         [photo=SUBJECT] [gradient=COLOUR,COLOUR]  (a texture's, a picture's or a gradient's fill)
//   shape … [warp=wave|wave2|arch|slant|triangle] [texteffect=reflection]   (its words given a text effect:
//                                    bent to fill the shape, or mirrored below)
//   smartart … [fill=COLOUR|accents] [line=COLOUR] [weight=N] [reverse] [shape=NAME]   (accents: each shape
//                                    its accent; reverse: laid out from right to left; shape: every shape
//                                    changed to the gallery's shape of that name)
//   wordart … [fill=COLOUR] [line=COLOUR|none] [warp=wave|wave2|arch|slant]   [alpha=N]: the colours N
//   percent opaque; a COLOUR is a name ("purple") or "#rrggbb"
//   shape|picture|clipart|wordart|smartart|textbox … [effect=shadow,inner,soft,bevel,reflection] [glow=COLOUR]
//         [rotate=DEGREES] [flip=v|h] [turn=iso|perspective]   (effects, and a turn about the centre)
//   picture … media=movie            (a movie: its first picture, selected it brings the movie tools)
//   shape … part=smartart            (a shape of a SmartArt graphic drawn alone: selected it brings the
//                                    graphic's tools)
//   picture|clipart … [shape=TYPE] [line=COLOUR weight=N] [tint=COLOUR] [gray] [bright=N] [contrast=N] [clear]
//                                    (cut to a shape, a border, recoloured, corrected; clear: its white shows
//                                    through)
//   picture … crop                   (in crop mode: black crop marks at its corners and sides' middles)
//   textbox … [fill=COLOUR] [texture=NAME] [line=COLOUR] [weight=N] [dash=…]   (a filled or outlined box)
//   title|body|line|textbox|shape|smartart … [font=NAME] [bold] [italic] [underline=single|dash|thick|double|
//         wave] [uline=COLOUR] [spacing=N] [leading=PERCENT] [before=N] [after=N] [textshadow]   (the words'
//         font as the program names it, slant, underline and its colour, letter spacing, line spacing, space
//         before and after a paragraph)
//   chart … data=, values=, switched (ChartData.h); min= max= major= units= 3d markers reverse labels= table=
//         grid= second= trend= axisline= axisweight= fill= texture= xtitle= ytitle= style= (chartLookOf,
//         SlideDrawing.cpp)
//   worksheet …                      shows its chart's data (ChartData.h); its own cells only without a chart;
//                                    [blank=C,R] leaves the cell a live box edits empty
//   background … [fill=COLOUR] [graphics=hide] [scope=slide]   (a solid fill's colour; the theme's
//                                    graphics hidden; this slide's alone)
//   pane L,T,R,B TITLE               entry L,T,R,B WORDS [selected] [arrow]   (a task pane's list)
//   pane … after=X                   (its title from x X on, past a button the class lays at its corner)
//   pane … slide=aside               the slide shrinks into the room left of the pane instead of lying under it
