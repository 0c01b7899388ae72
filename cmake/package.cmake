# Lays the packaged resources beside the programs: a link to assets/, and the fonts and flags of the system's packages.

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/borrowed/fonts)

function(knockabout_borrow_font name file)
  # Cached by the file's name, so that a build folder follows when a name is given another font.
  string(MAKE_C_IDENTIFIER ${file} found)
  find_file(FONT_${found} ${file} PATHS /usr/share/fonts REQUIRED NO_DEFAULT_PATH
    PATH_SUFFIXES opentype/league-spartan opentype/inter opentype/noto truetype/dejavu truetype/noto
                  truetype/material-design-icons-iconfont)
  cmake_path(GET file EXTENSION extension)
  file(COPY_FILE ${FONT_${found}} ${PROJECT_BINARY_DIR}/borrowed/fonts/${name}${extension} ONLY_IF_DIFFERENT)
endfunction()

knockabout_borrow_font(display LeagueSpartan-Black.otf)
knockabout_borrow_font(cyrillic InterDisplay-Black.otf)
knockabout_borrow_font(sans DejaVuSans-Bold.ttf)
knockabout_borrow_font(cjk NotoSansCJK-Bold.ttc)
knockabout_borrow_font(emoji NotoColorEmoji.ttf)
knockabout_borrow_font(icons MaterialIcons-Regular.ttf)

find_path(FLAGS_DIR de.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED NO_DEFAULT_PATH)
file(GLOB flags ${FLAGS_DIR}/[a-z][a-z].png)
file(COPY ${flags} DESTINATION ${PROJECT_BINARY_DIR}/borrowed/flags FOLLOW_SYMLINK_CHAIN)
