/*
 * Turns the words read on a control or a gallery entry into the name of the icon that pictures it.
 * Two constant tables pair words with icon names, one for commands and one for gallery choices,
 * and some words stand in both with different icons. A lookup first trims the text to its bare
 * words and then scans one table or both; the entry points differ mainly in which table they ask
 * first. An empty result means that no row matched. Nothing here changes after compilation, so
 * calls can come in any order, and the names handed back outlive the text they were looked up
 * with.
 */
#include "CommandIcons.h"

#include <algorithm>

namespace coursegen {

namespace {

// The icons of commands, by the words their controls read. A command offered under several names (a
// tab's item and a context menu's entry) has a row for each.
constexpr IconChoice kCommands[] {
    // Files and the window.
    {"新建", "newdoc"}, {"打开", "open"}, {"保存", "save"}, {"另存为", "saveas"}, {"打印", "print"},
    {"快速打印", "printdefault"}, {"打印预览", "printpreview"}, {"关闭打印预览", "closepreview"},
    {"关闭", "closedoc"}, {"退出 PowerPoint", "quit"}, {"PowerPoint 选项", "optionstreedialog"},
    {"准备", "setdocumentproperties"}, {"属性", "setdocumentproperties"}, {"文档属性", "setdocumentproperties"},
    {"检查文档", "autoredactdoc"}, {"加密文档", "lock"}, {"添加数字签名", "signature"},
    {"标记为最终状态", "protect"}, {"运行兼容性检查器", "validation"}, {"发送", "sendmail"}, {"电子邮件", "sendmail"},
    {"Internet 传真", "sendfax"}, {"发布", "exportdialog"}, {"CD 数据包", "exportto"}, {"发布幻灯片", "exportdirecttopdf"},
    {"创建讲义", "handoutmode"}, {"PowerPoint 演示文稿", "res/odp_32_8"}, {"PowerPoint 放映", "presentation"},
    {"PowerPoint 97-2003 演示文稿", "res/odp_16_8"}, {"查找其他文件格式的加载项", "additionsdialog"},
    {"其他格式", "saveas"}, {"撤消", "undo"}, {"恢复", "redo"}, {"重复", "repeat"}, {"帮助", "helpindex"},
    {"最小化", "zoomout"}, {"最大化", "zoomin"}, {"还原", "zoomprevious"},
    {"Office 按钮", "res/mainapp_32_8"}, {"自定义快速访问工具栏", "config"},
    // Clipboard, slides, font and paragraph.
    {"粘贴", "paste"}, {"选择性粘贴", "pastespecial"}, {"剪切", "cut"}, {"复制", "copy"}, {"格式刷", "formatpaintbrush"},
    {"新建幻灯片", "insertslide"}, {"复制所选幻灯片", "duplicateslide"}, {"幻灯片(从大纲)", "insertdoc"},
    {"重用幻灯片", "insertpage"}, {"版式", "assignlayout"}, {"重设", "resetattributes"}, {"重设幻灯片", "resetattributes"},
    {"删除", "delete"}, {"删除幻灯片", "deleteslide"}, {"增大字号", "grow"}, {"减小字号", "shrink"},
    {"清除所有格式", "setdefault"}, {"加粗", "bold"}, {"倾斜", "italic"}, {"下划线", "underline"},
    {"删除线", "strikeout"}, {"文字阴影", "shadowed"}, {"字符间距", "spacing"}, {"更改大小写", "changecasetoupper"},
    {"很紧", "own:spacingverytight"}, {"紧密", "own:spacingtight"}, {"常规", "own:spacingnormal"},
    {"稀疏", "own:spacingloose"}, {"很松", "own:spacingveryloose"}, {"其他间距", "spacing"},
    {"句首字母大写。", "own:casesentence"}, {"全部小写", "own:caselower"}, {"全部大写", "own:caseupper"},
    {"每个单词首字母大写", "own:casewords"}, {"切换大小写", "own:casetoggle"},
    {"字体颜色", "fontcolor"}, {"字体", "fontdialog"}, {"段落", "paragraphdialog"}, {"项目符号", "defaultbullet"},
    {"编号", "defaultnumbering"}, {"项目符号和编号", "bulletsandnumberingdialog"}, {"降低列表级别", "decrementindent"},
    {"提高列表级别", "incrementindent"}, {"行距", "linespacing"}, {"文字方向", "textdirectiontoptobottom"},
    {"对齐文本", "cellvertcenter"}, {"顶端对齐", "cellverttop"}, {"中部对齐", "cellvertcenter"},
    {"底端对齐", "cellvertbottom"}, {"垂直居中", "cellvertcenter"}, {"文本左对齐", "leftpara"}, {"居中", "centerpara"},
    {"文本右对齐", "rightpara"}, {"两端对齐", "justifypara"}, {"分散对齐", "own:alignspread"}, {"分栏", "formatcolumns"},
    {"一栏", "pagecolumntype"}, {"两栏", "own:columns2"}, {"三栏", "own:columns3"}, {"更多分栏", "formatcolumns"},
    {"其他选项", "optionstreedialog"}, {"转换为 SmartArt 图形", "own:smartart"}, {"转换为 SmartArt", "own:smartart"},
    {"字号", "fontheight"}, {"下划线线型", "underlinesingle"}, {"其他颜色", "colorsettings"},
    // Drawing and editing.
    {"形状", "basicshapes"}, {"排列", "arrangemenu"}, {"快速样式", "designerdialog"}, {"形状填充", "fillcolor"},
    {"形状轮廓", "xlinecolor"}, {"形状效果", "fillshadow"}, {"查找", "recsearch"}, {"替换", "searchdialog"},
    {"选择", "selectobject"}, {"全选", "selectall"}, {"选择对象", "selectobject"}, {"选择窗格", "sidebar"},
    {"置于顶层", "bringtofront"}, {"置于底层", "sendtoback"}, {"上移一层", "forward"}, {"下移一层", "backward"},
    {"组合", "formatgroup"}, {"重新组合", "entergroup"}, {"取消组合", "formatungroup"}, {"对齐", "objectalign"},
    {"旋转", "rotateflipmenu"}, {"左对齐", "objectalignleft"}, {"左右居中", "alignhorizontalcenter"},
    {"右对齐", "objectalignright"}, {"上下居中", "alignverticalcenter"}, {"横向分布", "distributehorzcenter"},
    {"纵向分布", "distributevertcenter"}, {"对齐所选对象", "snapborder"}, {"显示网格", "gridvisible"},
    {"网格设置", "griduse"}, {"向右旋转 90°", "own:turnright"}, {"向左旋转 90°", "own:turnleft"},
    {"垂直翻转", "flipvertical"}, {"水平翻转", "fliphorizontal"}, {"其他填充颜色", "colorsettings"},
    {"其他轮廓颜色", "colorsettings"}, {"图片", "insertgraphic"}, {"渐变", "interactivegradient"}, {"纹理", "fillstyle"},
    {"粗细", "linewidth"}, {"虚线", "linestyle"}, {"箭头", "lineendstyle"}, {"预设", "objects3dtoolbox"},
    {"阴影", "fillshadow"}, {"映像", "mirror"}, {"发光", "graphicfiltersolarize"}, {"柔化边缘", "graphicfiltersmooth"},
    {"棱台", "symbolshapes.quad-bevel"}, {"三维旋转", "convertinto3d"}, {"大小和位置", "transformdialog"},
    {"大小", "transformdialog"}, {"设置形状格式", "formatarea"}, {"编辑文字", "text"}, {"编辑文本", "text"},
    {"编辑顶点", "toggleobjectbeziermode"}, {"超链接", "inserthyperlink"}, {"编辑超链接", "edithyperlink"},
    {"打开超链接", "openhyperlinkoncursor"}, {"取消超链接", "removehyperlink"},
    // Insert.
    {"表格", "inserttable"}, {"插入表格", "inserttable"}, {"绘制表格", "tabledesign"},
    {"电子表格", "insertspreadsheet"}, {"剪贴画", "gallery"}, {"相册", "photoalbumdialog"},
    {"新建相册", "photoalbumdialog"}, {"编辑相册", "graphicdialog"}, {"SmartArt", "own:smartart"},
    {"图表", "insertobjectchart"}, {"动作", "actionmode"}, {"文本框", "text"}, {"横排文本框", "text"},
    {"竖排文本框", "verticaltext"}, {"页眉和页脚", "headerandfooter"}, {"艺术字", "fontworkgalleryfloater"},
    {"日期和时间", "insertcurrentdate"}, {"幻灯片编号", "insertslidenumber"}, {"符号", "charmapcontrol"},
    {"对象", "insertobject"}, {"影片", "insertvideo"}, {"声音", "insertsound"}, {"文件中的影片", "insertvideo"},
    {"剪辑管理器中的影片", "gallery"}, {"文件中的声音", "insertsound"}, {"剪辑管理器中的声音", "gallery"},
    {"管理剪辑", "gallery"}, {"Office 网上剪辑", "browseview"}, {"查找剪辑提示", "helpindex"},
    {"播放 CD 乐曲", "avmediaplayer"}, {"录制声音", "macrorecorder"}, {"播放", "runbasic"}, {"暂停", "mediapause"},
    {"停止", "basicstop"}, {"音量", "mediamute"}, {"幻灯片放映音量", "mediamute"}, {"循环播放", "mediarepeat"}, {"全屏播放", "fullscreen"},
    {"媒体样式", "avmediaplayer"},
    // Design and animations.
    {"页面设置", "pagesetup"}, {"幻灯片方向", "slidesetup"}, {"颜色", "colorsettings"}, {"效果", "symbolshapes.quad-bevel"},
    {"背景样式", "backgroundcolor"}, {"设置背景格式", "backgroundcolor"}, {"其他主题", "designerdialog"},
    {"浏览主题", "open"}, {"保存当前主题", "saveastemplate"}, {"新建主题颜色", "colorsettings"},
    {"新建主题字体", "fontdialog"}, {"预览", "diamode"}, {"自定义动画", "customanimation"},
    {"动画窗格", "customanimation"}, {"动画刷", "formatpaintbrush"}, {"效果选项", "animationobjects"},
    {"切换声音", "insertsound"}, {"切换速度", "diaspeed"}, {"全部应用", "apply"}, {"其他切换效果", "diaeffect"},
    {"添加效果", "animationeffects"}, {"更改", "animationeffects"}, {"进入", "animationeffects"},
    {"强调", "animationobjects"}, {"退出", "animationmode"}, {"动作路径", "bezier_unfilled"},
    {"单击开始", "diatime"}, {"从上一项之后开始", "diaauto"},
    // Check boxes and small buttons too narrow for their names, shown by their pictures.
    {"自动预览", "diamode"}, {"使用排练计时", "rehearsetimings"}, {"显示演示者视图", "presentation"},
    {"放映时不加旁白", "mediamute"}, {"放映时不加动画", "animationmode"}, {"显示媒体控件", "avmediaplayer"},
    {"限制权限", "protect"}, {"锁定纵横比", "transformdialog"}, {"增加高度", "arrowshapes.up-arrow"},
    {"增加宽度", "arrowshapes.right-arrow"}, {"无轮廓", "no"}, {"艺术字样式", "fontworkgalleryfloater"},
    {"其他表格样式", "autoformat"}, {"缩放比例", "zoom"}, {"打印标题行和列", "defineprintarea"},
    // Slide show, review and view.
    {"从头开始", "presentation"}, {"从当前幻灯片开始", "presentationcurrentslide"},
    {"自定义幻灯片放映", "customshowdialog"}, {"自定义放映", "customshowdialog"}, {"设置幻灯片放映", "presentationdialog"},
    {"隐藏幻灯片", "hideslide"}, {"录制旁白", "insertsound"}, {"排练计时", "rehearsetimings"},
    {"自动换片", "diatime"}, {"拼写检查", "spelling"}, {"信息检索", "searchdialog"}, {"同义词库", "thesaurus"},
    {"翻译", "librelogo-translate"}, {"语言", "languagemenu"}, {"繁转简", "own:fan2jian"}, {"简转繁", "own:jian2fan"},
    {"简繁转换", "own:fanjian"}, {"显示标记", "showannotations"}, {"新建批注", "insertannotation"},
    {"编辑批注", "editannotation"}, {"删除批注", "deleteannotation"}, {"上一条", "previousannotation"},
    {"下一条", "nextannotation"}, {"保护演示文稿", "protect"}, {"审阅窗格", "sidebar"}, {"比较", "comparedocuments"},
    {"接受", "accepttrackedchange"}, {"拒绝", "rejecttrackedchange"}, {"普通视图", "normalviewmode"},
    {"幻灯片浏览", "diamode"}, {"备注页", "notesmode"}, {"幻灯片放映", "presentation"},
    {"幻灯片母版", "slidemasterpage"}, {"讲义母版", "handoutmode"}, {"备注母版", "notesmasterpage"},
    {"显示比例", "zoom"}, {"适应窗口大小", "zoomoptimal"}, {"灰度", "outputqualitygrayscale"},
    {"自动", "own:grayauto"}, {"浅灰度", "own:graylight"}, {"逆转灰度", "own:grayinverse"}, {"灰中带白", "own:graywithwhite"},
    {"黑中带灰度", "own:blackwithgray"}, {"黑中带白", "own:blackwithwhite"}, {"黑色", "own:grayblack"},
    {"白色", "own:graywhite"}, {"不显示", "own:grayhidden"},
    {"纯黑白", "outputqualityblackwhite"}, {"新建窗口", "newwindow"}, {"全部重排", "window3d"},
    {"层叠", "own:windowscascade"}, {"移动拆分", "splitwindow"}, {"切换窗口", "own:windowsswitch"}, {"宏", "macrodialog"},
    // Tool tabs.
    {"亮度", "grafluminance"}, {"对比度", "grafcontrast"}, {"增加亮度", "own:brightnessmore"},
    {"降低亮度", "own:brightnessless"}, {"增加对比度", "own:contrastmore"}, {"降低对比度", "own:contrastless"}, {"重新着色", "grafmode"}, {"压缩图片", "compressgraphic"},
    {"更改图片", "changepicture"}, {"重设图片", "resetattributes"}, {"设置透明色", "bmpmask"},
    {"图片形状", "basicshapes"}, {"图片边框", "xlinecolor"}, {"图片效果", "fillshadow"}, {"裁剪", "crop"},
    {"设置图片格式", "graphicdialog"}, {"其他图片样式", "designerdialog"}, {"图片样式", "designerdialog"},
    {"更改图表类型", "diagramtype"}, {"另存为模板", "saveastemplate"}, {"编辑数据", "diagramdata"},
    {"选择数据", "selectdata"}, {"数据", "diagramdata"}, {"图表样式", "designerdialog"},
    {"设置所选内容格式", "formatselection"}, {"图表标题", "toggletitle"}, {"坐标轴标题", "toggleaxistitle"},
    {"图例", "togglelegend"}, {"数据标签", "insertmenulegend"}, {"模拟运算表", "inserttable"},
    {"坐标轴", "toggleaxisdescr"}, {"网格线", "togglegridhorizontal"}, {"趋势线", "own:trendlinear"},
    {"设置图表区域格式", "diagramarea"}, {"设置坐标轴格式", "diagramaxis"}, {"设置数据系列格式", "formatselection"},
    {"底纹", "backgroundcolor"}, {"边框", "setborderstyle"}, {"所有框线", "sc/res/sidebar/CellBorder_All_18x18"},
    {"单元格凹凸效果", "extrusiontoggle"}, {"清除表格", "setdefault"}, {"插入", "insertrowsbefore"},
    {"在上方插入", "insertrowsbefore"}, {"在下方插入", "insertrowsafter"}, {"在左侧插入", "insertcolumnsbefore"},
    {"在右侧插入", "insertcolumnsafter"}, {"删除行", "deleterows"}, {"删除列", "deletecolumns"},
    {"删除表格", "deletetable"}, {"合并单元格", "mergecells"}, {"拆分单元格", "splitcell"},
    {"分布行", "distributerows"}, {"分布列", "distributecolumns"}, {"选择表格", "selecttable"},
    {"选择列", "entirecolumn"}, {"选择行", "entirerow"}, {"竖排", "textdirectiontoptobottom"},
    {"添加形状", "insertdraw"}, {"从右向左", "pararighttoleft"}, {"更改颜色", "colorsettings"},
    {"在二维视图中编辑", "toggleobjectrotatemode"}, {"增大", "grow"}, {"形状样式", "designerdialog"},
    {"其他快速样式", "designerdialog"}, {"文本填充", "fontcolor"}, {"文本效果", "fontwork"},
    {"设置文字效果格式", "fontwork"}, {"其他布局", "designerdialog"}, {"布局", "designerdialog"},
    {"其他 SmartArt 图形", "own:smartart"}, {"插入幻灯片母版", "insertmasterpage"}, {"重命名", "renamemasterpage"},
    {"插入占位符", "insertobject"}, {"主题", "designerdialog"}, {"关闭母版视图", "closemasterview"},
    {"返回颜色视图", "closemasterview"},
    {"讲义方向", "orientation"}, {"每页幻灯片数量", "handoutmode"}, {"纵向", "wizards/res/portrait_32"},
    {"横向", "wizards/res/landscape_32"}, {"选项", "optionstreedialog"}, {"打印内容", "printersetup"},
    {"方向", "orientation"}, {"颜色/灰度", "outputqualitygrayscale"}, {"转换", "fontwork"},
    // The desktop's Start menu and its programs.
    {"开始", "res/mainapp_16_8"}, {"Internet", "browseview"}, {"画图", "graphicdialog"}, {"记事本", "res/odt_32_8"},
    {"命令提示符", "runbasic"}, {"资源管理器", "framework/res/folder_32"}, {"所有程序", "res/mainapp_32_8"},
    {"我的文档", "framework/res/folder_32"}, {"我最近的文档", "framework/res/recent-documents"},
    {"图片收藏", "insertgraphic"}, {"我的音乐", "insertsound"}, {"我的电脑", "res/harddisk_16"},
    {"网上邻居", "framework/res/remote-documents"}, {"控制面板", "optionstreedialog"},
    // A file dialog's places bar and tool bar.
    {"最近的文档", "framework/res/recent-documents"}, {"后退", "arrowshapes.left-arrow"},
    {"向上一级", "fpicker/res/fp015"}, {"新建文件夹", "res/dialogfolder_16"}, {"视图", "dbviewtables"},
    {"Templates", "framework/res/folder_32"}, {"Charts", "framework/res/folder_32"},
    // The help window's tool bar.
    {"前进", "arrowshapes.right-arrow"}, {"主页", "librelogo-home"}, {"显示目录", "insertmultiindex"},
    {"打印机和传真", "printersetup"}, {"帮助和支持", "helpindex"}, {"搜索", "searchdialog"}, {"运行", "runmacro"},
    {"注销", "closewin"}, {"关闭计算机", "quit"}, {"年度总结", "res/odp_32_8"}, {"产品介绍", "res/odp_32_8"},
    {"会议记录", "res/odt_32_8"}, {"设定程序访问和默认值", "optionstreedialog"}, {"程序目录", "res/mainapp_32_8"},
    {"系统更新", "extensions/res/update/ui/onlineupdate_26"}, {"打开文档", "open"}, {"办公软件", "res/mainapp_32_8"},
    {"附件", "framework/res/folder_32"}, {"启动", "framework/res/folder_32"}, {"网页浏览器", "browseview"},
    {"邮件客户端", "sendmail"}, {"远程协助", "helpindex"}, {"媒体播放器", "avmediaplayer"}, {"即时通信", "sendmail"},
    {"游戏", "framework/res/folder_32"}, {"输入法", "charmapcontrol"}, {"影音制作", "insertvideo"},
    {"工具", "framework/res/folder_32"}, {"压缩软件", "framework/res/folder_32"}, {"安全软件", "lock"},
    {"数据库 2007", "res/odb_32_8"}, {"电子表格 2007", "res/ods_32_8"}, {"信息管理 2007", "sendmail"},
    {"PowerPoint 2007", "res/odp_32_8"}, {"文字处理 2007", "res/odt_32_8"}, {"辅助工具", "framework/res/folder_32"},
    {"通讯", "framework/res/folder_32"}, {"系统工具", "framework/res/folder_32"}, {"娱乐", "framework/res/folder_32"},
    {"计算器", "calculate"}, {"录音机", "insertsound"}, {"写字板", "res/odt_32_8"}, {"通讯簿", "addressbooksource"},
    {"同步", "refresh"}, {"程序兼容性向导", "usewizards"}, {"漫游向导", "usewizards"},
    // Dialog and tool-bar buttons that show an icon.
    {"浏览", "open"}, {"目录", "framework/res/folder_32"}, {"上移", "moveup"}, {"下移", "movedown"},
    {"录制", "insertsound"}, {"原有文件或网页", "res/hldoctp"}, {"本文档中的位置", "insertbookmark"},
    {"新建文档", "res/hldocntp"}, {"电子邮件地址", "res/hlmailtp"}, {"下拉箭头", "sfx2/res/chevron"},
    {"渐变方向", "interactivegradient"}, {"秒", "diatime"}, {"动画播放后", "diaeffect"},    // The tool tabs, views, menus and Start-menu programs, and the spreadsheet window.
    {"无", "no"}, {"上一行", "moveup"}, {"下一行", "movedown"}, {"插入函数", "functiondialog"}, {"所有图表类型", "diagramtype"},
    {"重设以匹配样式", "resetattributes"}, {"三维选项", "convertinto3d"}, {"清除", "delete"}, {"其他规则", "conditionalformatdialog"},
    {"其他渐变", "interactivegradient"}, {"映像选项", "mirror"}, {"三维旋转选项", "convertinto3d"},
    {"启用来自网上的内容更新", "refresh"}, {"文本轮廓", "xlinecolor"}, {"升序", "sortascending"},
    {"降序", "sortdescending"}, {"刷新", "refresh"}, {"公式", "insertformula"}, {"全部刷新", "dataarearefresh"},
    {"其他函数", "own:fxmore"}, {"数据有效性", "validation"}, {"更改形状", "basicshapes"}, {"图片更正选项", "grafluminance"},
    {"添加数据标签", "insertmenulegend"}, {"添加趋势线", "own:trendlinear"}, {"在右侧显示图例", "own:legendright"},
    {"在顶部显示图例", "own:legendtop"}, {"在左侧显示图例", "own:legendleft"}, {"横排", "textdirectionlefttoright"},
    {"所有文字旋转 90°", "rotateright"}, {"所有文字旋转 270°", "rotateleft"}, {"堆积", "verticaltext"}, {"其他纹理", "fillstyle"},
    {"其他箭头", "lineendstyle"}, {"其他亮色", "colorsettings"}, {"重设设计", "resetattributes"}, {"显示默认坐标轴", "toggleaxisdescr"},
    {"主要横网格线", "own:majorhgrid"}, {"主要纵网格线", "own:majorvgrid"}, {"次要横网格线", "own:minorgrid"},
    {"主要网格线", "togglegridhorizontal"}, {"次要网格线", "own:minorgrid"}, {"主要网格线和次要网格线", "own:majorminorgrid"},
    {"其他形状样式", "designerdialog"}, {"其他艺术字样式", "fontworkgalleryfloater"}, {"其他线条", "linestyle"}, {"文本", "text"},
    {"排序", "datasort"}, {"更改数据源", "selectdata"}, {"数据透视图", "insertobjectchart"}, {"刷新状态", "dataproviderrefresh"},
    {"取消刷新", "cancel"}, {"连接属性", "editlinksmenu"}, {"全部清除", "delete"}, {"假设分析", "goalseekdialog"},
    {"分类汇总", "datasubtotals"}, {"新建数据透视表样式", "newdoc"}, {"合并后居中", "mergecells"}, {"条件格式", "conditionalformatmenu"},
    {"自动求和", "autosum"}, {"下框线", "sc/res/sidebar/CellBorder_Bottom_18x18"}, {"上框线", "sc/res/sidebar/CellBorder_Top_18x18"}, {"左框线", "sc/res/sidebar/CellBorder_Left_18x18"},
    {"右框线", "sc/res/sidebar/CellBorder_Right_18x18"}, {"无框线", "sc/res/sidebar/CellBorder_Empty_18x18"}, {"外侧框线", "sc/res/sidebar/CellBorder_FourBorders_18x18"}, {"保护工作表", "protect"},
    {"求和", "autosum"}, {"平均值", "autosum"}, {"计数", "autosum"}, {"最大值", "autosum"}, {"最小值", "autosum"},
    {"筛选", "datafilterautofilter"}, {"重新应用", "refresh"}, {"数据透视表", "datadatapilotrun"},
    {"签名行", "insertsignatureline"}, {"普通", "normalviewmode"}, {"宽", "own:marginswide"}, {"窄", "own:marginsnarrow"},
    {"自定义边距", "pagemargin"}, {"其他页", "zoompage"}, {"定义名称", "definename"}, {"移去箭头", "cleararrows"},
    {"错误检查", "showerrors"}, {"应用名称", "addname"}, {"其他变体", "colorsettings"}, {"编辑", "edit"}, {"边框和填充", "borderdialog"},
    {"添加图表元素", "insertobjectchart"}, {"添加误差线", "own:errorstandard"}, {"删除坐标轴", "delete"}, {"在底部显示图例", "own:legendbottom"},
    {"设置图例格式", "legend"}, {"更改系列图表类型", "diagramtype"}, {"放大镜", "zoom"}, {"讲述人", "helpindex"},
    {"屏幕键盘", "charmapcontrol"}, {"辅助工具向导", "usewizards"}, {"网络连接", "browseview"}, {"新建连接向导", "usewizards"},
    {"网络安装向导", "usewizards"}, {"远程桌面连接", "browseview"}, {"超级终端", "runbasic"}, {"无线网络安装向导", "usewizards"},
    {"备份", "save"}, {"磁盘清理", "delete"}, {"磁盘碎片整理程序", "res/harddisk_16"}, {"任务计划", "diatime"},
    {"文件和设置转移向导", "usewizards"}, {"系统还原", "undo"}, {"系统信息", "about"}, {"字符映射表", "charmapcontrol"}, {"安全中心", "lock"},
    {"音量控制", "mediamute"}, {"纸牌", "gallery"}, {"拼音输入法", "charmapcontrol"}, {"智能 ABC 输入法", "charmapcontrol"},
    {"全拼输入法", "charmapcontrol"}, {"磁盘扫描", "res/harddisk_16"}, {"压缩文件", "compressgraphic"}, {"解压文件", "open"},
    {"病毒查杀", "lock"}, {"在线升级", "refresh"}, {"2 张幻灯片", "own:handout2"}, {"其他主题填充", "backgroundcolor"},
    {"重设幻灯片背景", "resetattributes"}, {"阴影选项", "fillshadow"}, {"转换选项", "fontwork"}, {"切换行/列", "datainrows"},
    {"快速布局", "presentationlayout"}, {"移动图表", "move"}, {"绘图区", "diagramarea"}, {"图表背景墙", "diagramwall"},
    {"图表基底", "own:chartfloor"}, {"折线", "line"}, {"涨/跌柱线", "own:updownbars"}, {"误差线", "own:errorstandard"},
    {"居中覆盖标题", "own:titleover"}, {"其他标题选项", "insertmenutitles"}, {"其他主要横坐标轴标题选项", "toggleaxistitle"},
    {"旋转过的标题", "own:axistitleturned"}, {"横排标题", "own:axistitleacross"}, {"竖排标题", "verticaltext"}, {"无柔化边缘", "no"}, {"其他主要纵坐标轴标题选项", "insertmenutitles"},
    {"在右侧覆盖图例", "own:legendoverright"}, {"在左侧覆盖图例", "own:legendoverleft"}, {"其他图例选项", "legend"}, {"数据标签内", "own:datalabelinside"},
    {"轴内侧", "own:datalabelbase"}, {"显示模拟运算表", "own:datatable"}, {"显示模拟运算表和图例项标示", "own:datatablekeys"},
    {"其他模拟运算表选项", "inserttable"},
    {"图表上方", "own:titleabove"}, {"数据标签外", "own:datalabeloutside"}, {"显示从右向左坐标轴", "own:axisrighttoleft"},
    {"双周期移动平均", "own:trendmoving"}, {"其他数据标签选项", "insertmenulegend"},
    {"显示从左向右坐标轴", "diagramaxisx"}, {"显示无标签坐标轴", "own:axisnolabels"}, {"其他主要横坐标轴选项", "diagramaxis"},
    {"显示对数刻度坐标轴", "own:axislog"}, {"显示以十亿为单位的坐标轴", "own:axisbillions"}, {"显示以百万为单位的坐标轴", "own:axismillions"},
    {"其他主要纵坐标轴选项", "diagramaxis"}, {"显示以千为单位的坐标轴", "own:axisthousands"}, {"其他次要纵坐标轴选项", "diagramaxis"},
    {"其他主要横网格线选项", "gridmenu"}, {"其他主要纵网格线选项", "togglegridvertical"},
    {"其他次要纵网格线选项", "togglegridvertical"}, {"显示绘图区", "diagramarea"}, {"其他绘图区选项", "formatselection"},
    {"线性趋势线", "own:trendlinear"}, {"指数趋势线", "own:trendexponential"}, {"线性预测趋势线", "own:trendforecast"},
    {"其他趋势线选项", "formatselection"}, {"标准误差误差线", "own:errorstandard"}, {"百分比误差线", "own:errorpercent"},
    {"标准偏差误差线", "own:errordeviation"}, {"其他误差线选项", "formatselection"}, {"插入版式", "insertpage"}, {"保留", "lock"},
    {"母版版式", "masterlayouts"}, {"内容", "insertobject"}, {"内容(竖排)", "verticalcaption"}, {"文本(竖排)", "verticaltext"},
    {"媒体", "insertavmedia"}, {"主题颜色", "colorsettings"}, {"1 张幻灯片", "own:handout1"}, {"3 张幻灯片", "own:handout3"},
    {"4 张幻灯片", "own:handout4"}, {"6 张幻灯片", "own:handout6"}, {"9 张幻灯片", "own:handout9"}, {"幻灯片大纲", "outlinemode"},
    {"备注页方向", "orientation"}, {"下一页", "nextpage"}, {"上一页", "previouspage"}, {"幻灯片加框", "setborderstyle"},
    {"打印隐藏幻灯片", "hideslide"}, {"打印批注和墨迹标记", "showannotations"}, {"打印顺序", "print"}, {"水平", "alignhorizontalcenter"},
    {"垂直", "alignverticalcenter"}, {"其他形状", "basicshapes"}, {"编辑形状", "toggleobjectbeziermode"},
    {"转换为任意多边形", "polygon"}, {"重排连接符", "connector"}, {"添加项目符号", "defaultbullet"}, {"升级", "outlineleft"},
    {"降级", "outlineright"}, {"文本窗格", "text"}, {"重设图形", "resetattributes"}, {"重设颜色", "resetattributes"},
    {"减小", "shrink"}, {"页眉", "insertheader"}, {"页脚", "insertfooter"}, {"页码", "insertpagenumber"},
    {"文档部件", "insertfield"}, {"转至页眉", "insertheader"}, {"转至页脚", "insertfooter"}, {"上一节", "previouspage"},
    {"下一节", "nextpage"}, {"链接到前一条页眉", "editheaderandfooter"}, {"编辑页眉", "editheaderandfooter"}, {"删除页眉", "delete"},
    {"将所选内容保存到页眉库", "save"}, {"编辑页脚", "editheaderandfooter"}, {"删除页脚", "delete"}, {"将所选内容保存到页脚库", "save"},
    {"字段设置", "datapilotmenu"}, {"展开整个字段", "showdetail"}, {"折叠整个字段", "hidedetail"}, {"将所选内容分组", "group"},
    {"将字段分组", "dbsortingandgrouping"}, {"移动数据透视表", "move"}, {"字段列表", "fieldnames"}, {"+/- 按钮", "showdetail"}, {"字段标题", "viewrowcolumnheaders"},
    {"显示报表筛选页", "datafilterstandardfilter"}, {"生成 GetPivotData", "datadatapilotrun"}, {"清除筛选", "removefilter"},
    {"标签与值", "selecttable"}, {"整个数据透视表", "selecttables"}, {"计算字段", "insertformula"}, {"计算项", "pasteonlyformula"},
    {"求解次序", "calculate"}, {"列出公式", "toggleformula"}, {"OLAP 工具", "datadatapilotrun"}, {"转换为公式", "insertformula"},
    {"离线 OLAP", "dbtableopen"}, {"总计", "autosum"}, {"报表布局", "datadatapilotrun"}, {"空行", "insertrows"},
    {"其他数据透视表样式", "designerdialog"}, {"不显示分类汇总", "no"}, {"在组的底部显示所有分类汇总", "sectionalignbottom"},
    {"在组的顶部显示所有分类汇总", "sectionaligntop"}, {"对行和列禁用", "no"}, {"对行和列启用", "autosum"}, {"仅对行启用", "entirerow"},
    {"仅对列启用", "entirecolumn"}, {"以压缩形式显示", "datadatapilotrun"}, {"以大纲形式显示", "outlineformat"}, {"以表格形式显示", "inserttable"},
    {"在每个项目后插入空行", "insertrowsafter"}, {"删除每个项目后的空行", "deleterows"}, {"填充颜色", "backgroundcolor"},
    {"显示或隐藏拼音字段", "text"}, {"减少缩进量", "decrementindent"}, {"增加缩进量", "incrementindent"}, {"自动换行", "wraptext"},
    {"会计数字格式", "numberformatcurrency"}, {"百分比样式", "numberformatpercent"}, {"千位分隔样式", "numberformatthousands"},
    {"增加小数位数", "numberformatincdecimals"}, {"减少小数位数", "numberformatdecdecimals"}, {"套用表格格式", "autoformat"},
    {"单元格样式", "designerdialog"}, {"格式", "formatcelldialog"}, {"填充", "filldown"}, {"排序和筛选", "datasort"},
    {"查找和选择", "searchdialog"}, {"粘贴值", "pasteonlyvalue"}, {"无边框", "setborderstyle"}, {"转置", "pastetransposed"},
    {"粘贴链接", "pasteaslink"}, {"粘贴为超链接", "inserthyperlink"}, {"以图片格式", "insertgraphic"}, {"复制为图片", "copy"},
    {"粘贴为图片", "paste"}, {"粘贴图片链接", "pasteaslink"}, {"双下划线", "underlinedouble"}, {"粗匣框线", "sc/res/sidebar/CellBorder_FourBorders_Thick_18x18"},
    {"双底框线", "sc/res/sidebar/CellBorder_Bottom_Double_18x18"}, {"粗底框线", "sc/res/sidebar/CellBorder_Bottom_Thick_18x18"}, {"上下框线", "sc/res/sidebar/CellBorder_TopAndBottom_18x18"},
    {"上框线和粗下框线", "sc/res/sidebar/CellBorder_TopThin_BottomThick_18x18"}, {"上框线和双下框线", "sc/res/sidebar/CellBorder_TopSingle_BottomDouble_18x18"}, {"绘图边框", "setborderstyle"},
    {"绘图边框网格", "setborderstyle"}, {"擦除边框", "delete"}, {"线条颜色", "framelinecolor"}, {"线型", "linestyle"},
    {"其他边框", "borderdialog"}, {"无填充颜色", "backgroundcolor"}, {"显示拼音字段", "text"}, {"编辑拼音", "edit"},
    {"拼音设置", "fontdialog"}, {"逆时针角度", "rotateleft"}, {"顺时针角度", "rotateright"}, {"竖排文字", "verticaltext"},
    {"向上旋转文字", "rotateleft"}, {"向下旋转文字", "rotateright"}, {"设置单元格对齐方式", "formatcelldialog"}, {"跨越合并", "mergecells"},
    {"取消单元格合并", "splitcell"}, {"其他数字格式", "formatcelldialog"}, {"其他会计格式", "numberformatcurrency"},
    {"突出显示单元格规则", "conditionalformatdialog"}, {"项目选取规则", "conditionalformatdialog"}, {"数据条", "databarformatdialog"},
    {"色阶", "colorscaleformatdialog"}, {"图标集", "iconsetformatdialog"}, {"新建规则", "conditionalformatdialog"},
    {"清除规则", "delete"}, {"管理规则", "conditionalformatdialog"}, {"大于", "conditionalformatdialog"},
    {"小于", "conditionalformatdialog"}, {"介于", "conditionalformatdialog"}, {"等于", "conditionalformatdialog"},
    {"文本包含", "conditionalformatdialog"}, {"发生日期", "conddateformatdialog"}, {"重复值", "conditionalformatdialog"},
    {"值最大的 10 项", "conditionalformatdialog"}, {"值最大的 10% 项", "conditionalformatdialog"},
    {"值最小的 10 项", "conditionalformatdialog"}, {"值最小的 10% 项", "conditionalformatdialog"},
    {"高于平均值", "conditionalformatdialog"}, {"低于平均值", "conditionalformatdialog"}, {"清除所选单元格的规则", "delete"},
    {"清除整个工作表的规则", "delete"}, {"清除此表的规则", "delete"}, {"清除此数据透视表的规则", "delete"}, {"新建表样式", "newdoc"},
    {"新建单元格样式", "newdoc"}, {"合并样式", "mergedocuments"}, {"插入单元格", "insertcell"}, {"插入工作表行", "insertrows"},
    {"插入工作表列", "insertcolumns"}, {"插入工作表", "insertpage"}, {"删除单元格", "deletecell"}, {"删除工作表行", "deleterows"},
    {"删除工作表列", "deletecolumns"}, {"删除工作表", "deletepage"}, {"行高", "rowheight"}, {"自动调整行高", "setoptimalrowheight"},
    {"列宽", "columnwidth"}, {"自动调整列宽", "setoptimalcolumnwidth"}, {"默认宽度", "columnwidth"}, {"隐藏和取消隐藏", "hide"},
    {"重命名工作表", "renametable"}, {"移动或复制工作表", "move"}, {"工作表标签颜色", "settabbgcolor"}, {"锁定单元格", "lock"},
    {"设置单元格格式", "formatcelldialog"}, {"隐藏行", "hiderow"}, {"隐藏列", "hidecolumn"}, {"隐藏工作表", "hide"},
    {"取消隐藏行", "showrow"}, {"取消隐藏列", "showcolumn"}, {"取消隐藏工作表", "show"}, {"无颜色", "settabbgcolor"}, {"向下", "filldown"},
    {"向右", "fillright"}, {"向上", "fillup"}, {"向左", "fillleft"}, {"成组工作表", "filldown"}, {"系列", "filldown"},
    {"清除格式", "setdefault"}, {"清除内容", "delete"}, {"清除批注", "deleteannotation"}, {"自定义排序", "datasort"},
    {"转到", "gotopage"}, {"定位条件", "searchdialog"}, {"批注", "insertannotation"}, {"常量", "searchdialog"},
    {"表", "inserttable"}, {"图章签名行", "insertsignatureline"}, {"添加签名服务", "signature"}, {"页边距", "pagemargin"},
    {"纸张方向", "orientation"}, {"纸张大小", "attributepagesize"}, {"打印区域", "defineprintarea"}, {"分隔符", "insertpagebreak"},
    {"背景", "backgroundcolor"}, {"打印标题", "printpagepreview"}, {"其他纸张大小", "pagedialog"}, {"设置打印区域", "defineprintarea"},
    {"取消打印区域", "deleteprintarea"}, {"插入分页符", "insertpagebreak"}, {"删除分页符", "deleteallbreaks"},
    {"重设所有分页符", "deleteallbreaks"}, {"逻辑", "own:fxlogic"}, {"查找与引用", "own:fxlookup"},
    {"最近使用的函数", "own:fxrecent"}, {"数学和三角函数", "own:fxmath"}, {"财务", "own:fxfinance"}, {"名称管理器", "name"},
    {"用于公式", "addname"}, {"根据所选内容创建", "definedbname"}, {"追踪引用单元格", "showprecedents"}, {"追踪从属单元格", "showdependents"},
    {"显示公式", "toggleformula"}, {"公式求值", "calculate"}, {"监视窗口", "addwatch"}, {"计算选项", "optionstreedialog"},
    {"开始计算", "calculate"}, {"计算工作表", "insertspreadsheet"}, {"统计", "functiondialog"}, {"工程", "functiondialog"},
    {"多维数据集", "functiondialog"}, {"信息", "functiondialog"}, {"粘贴名称", "addname"},
    {"移去引用单元格追踪箭头", "cleararrowprecedents"}, {"移去从属单元格追踪箭头", "cleararrowdependents"}, {"追踪错误", "showerrors"},
    {"循环引用", "showerrors"}, {"自数据库", "dataimport"}, {"自网站", "browseview"}, {"自文本", "importfromfile"},
    {"自其他来源", "importdialog"}, {"现有连接", "editlinksmenu"}, {"连接", "editlinksmenu"}, {"编辑链接", "updatealllinks"},
    {"高级", "datafilterspecialfilter"}, {"分列", "texttocolumns"}, {"删除重复项", "delete"}, {"合并计算", "dataconsolidate"},
    {"创建组", "group"}, {"来自数据库服务器", "dataimport"}, {"来自分析服务", "dataimport"},
    {"来自 XML 数据导入", "dataimport"}, {"来自数据连接向导", "dataimport"}, {"来自数据查询", "dataimport"},
    {"圈释无效数据", "validation"}, {"清除无效数据标识圈", "validation"}, {"方案管理器", "goalseekdialog"}, {"单变量求解", "goalseekdialog"},
    {"数据表", "inserttable"}, {"自动建立分级显示", "autooutline"}, {"清除分级显示", "delete"}, {"显示/隐藏批注", "hidenote"},
    {"显示所有批注", "showallnotes"}, {"显示墨迹", "freeline"}, {"保护工作簿", "toolprotectiondocument"}, {"共享工作簿", "sharedocument"},
    {"保护并共享工作簿", "protecttracechangemode"}, {"允许用户编辑区域", "lock"}, {"修订", "trackchanges"}, {"不受限制的访问", "lock"}, {"限制访问", "lock"},
    {"管理凭据", "lock"}, {"保护结构和窗口", "protect"}, {"突出显示修订", "showtrackedchanges"}, {"接受/拒绝修订", "accepttrackedchanges"},
    {"页面布局", "printlayout"}, {"分页预览", "pagebreakmode"}, {"自定义视图", "view100"}, {"全屏显示", "fullscreen"},
    {"100%", "zoom100percent"}, {"缩放到选定区域", "zoomoptimal"}, {"冻结窗格", "freezepanes"}, {"拆分", "splitwindow"},
    {"隐藏", "hide"}, {"取消隐藏", "show"}, {"并排查看", "own:windowssidebyside"}, {"同步滚动", "own:windowstogether"}, {"重设窗口位置", "own:windowsstacked"},
    {"保存工作区", "save"}, {"冻结拆分窗格", "freezepanes"}, {"冻结首行", "freezepanesfirstrow"}, {"冻结首列", "freezepanesfirstcolumn"},
    {"查看宏", "macrodialog"}, {"录制宏", "macrorecorder"}, {"使用相对引用", "macrodialog"}, {"电子表格选项", "optionstreedialog"},
    {"退出电子表格", "quit"}, {"工作簿", "res/ods_32_8"}, {"启用宏的工作簿", "res/ods_32_8"}, {"二进制工作簿", "res/ods_32_8"},
    {"97-2003 工作簿", "res/ods_32_8"}, {"文档管理服务器", "saveasremote"}, {"创建文档工作区", "sharedocument"},
    {"发布到表格服务", "exportdialog"}, {"笔样式", "linestyle"}, {"笔划粗细", "linewidth"}, {"笔颜色", "xlinecolor"},
    {"擦除", "delete"}, {"表格背景", "tablemenu"}, {"内部框线", "own:borderinside"}, {"内部横框线", "own:borderinsideh"},
    {"内部竖框线", "own:borderinsidev"}, {"斜下框线", "sc/res/sidebar/CellBorder_LeftDiagonal_18x18"}, {"斜上框线", "sc/res/sidebar/CellBorder_RightDiagonal_18x18"}, {"查看网格线", "gridvisible"},
    {"单元格边距", "pagemargin"}, {"正常", "own:marginsnormal"},
};

// The pictures of gallery choices the icon set draws: shapes and chart types (slide layouts, several alike
// there, are drawn as samples).
constexpr IconChoice kChoices[] {
    {"直线", "line"}, {"箭头", "linearrowend"}, {"双箭头", "linearrows"}, {"肘形连接符", "connectorlines"},
    {"肘形箭头连接符", "connectorlinesarrowend"}, {"肘形双箭头连接符", "connectorlinesarrows"},
    {"曲线连接符", "connectorcurve"}, {"曲线箭头连接符", "connectorcurvearrowend"},
    {"曲线双箭头连接符", "connectorcurvearrows"}, {"曲线", "bezier_unfilled"}, {"任意多边形", "polygon_unfilled"},
    {"自由曲线", "freeline_unfilled"}, {"矩形", "basicshapes.rectangle"}, {"圆角矩形", "basicshapes.round-rectangle"},
    {"横排文本框", "text"}, {"竖排文本框", "verticaltext"},
    {"文本框", "text"}, {"椭圆", "basicshapes.ellipse"}, {"等腰三角形", "basicshapes.isosceles-triangle"},
    {"直角三角形", "basicshapes.right-triangle"}, {"平行四边形", "basicshapes.parallelogram"},
    {"梯形", "basicshapes.trapezoid"}, {"菱形", "basicshapes.diamond"}, {"正五边形", "basicshapes.pentagon"},
    {"六边形", "basicshapes.hexagon"}, {"八边形", "basicshapes.octagon"}, {"十字形", "basicshapes.cross"},
    {"圆柱形", "basicshapes.can"}, {"立方体", "basicshapes.cube"}, {"棱台", "symbolshapes.quad-bevel"},
    {"同心圆", "basicshapes.ring"}, {"空心弧", "basicshapes.block-arc"}, {"折角形", "basicshapes.paper"}, {"笑脸", "symbolshapes.smiley"}, {"心形", "symbolshapes.heart"},
    {"闪电形", "symbolshapes.lightning"}, {"太阳形", "symbolshapes.sun"}, {"新月形", "symbolshapes.moon"},
    {"禁止符", "symbolshapes.forbidden"}, {"云形", "symbolshapes.cloud"}, {"双括号", "symbolshapes.bracket-pair"},
    {"双大括号", "symbolshapes.brace-pair"}, {"左中括号", "symbolshapes.left-bracket"},
    {"右中括号", "symbolshapes.right-bracket"}, {"左大括号", "symbolshapes.left-brace"},
    {"右大括号", "symbolshapes.right-brace"}, {"右箭头", "arrowshapes.right-arrow"}, {"左箭头", "arrowshapes.left-arrow"},
    {"上箭头", "arrowshapes.up-arrow"}, {"下箭头", "arrowshapes.down-arrow"}, {"左右箭头", "arrowshapes.left-right-arrow"},
    {"上下箭头", "arrowshapes.up-down-arrow"}, {"十字箭头", "arrowshapes.quad-arrow"},
    {"丁字箭头", "arrowshapes.up-right-down-arrow"}, {"直角双向箭头", "arrowshapes.up-right-arrow"},
    {"圆角右箭头", "arrowshapes.corner-right-arrow"}, {"燕尾形箭头", "arrowshapes.notched-right-arrow"},
    {"虚尾箭头", "arrowshapes.striped-right-arrow"}, {"五边形", "arrowshapes.pentagon-right"},
    {"燕尾形", "arrowshapes.chevron"}, {"环形箭头", "arrowshapes.circular-arrow"}, {"右箭头标注", "arrowshapes.right-arrow-callout"}, {"左箭头标注", "arrowshapes.left-arrow-callout"},
    {"上箭头标注", "arrowshapes.up-arrow-callout"}, {"下箭头标注", "arrowshapes.down-arrow-callout"},
    {"流程图：过程", "flowchartshapes.flowchart-process"},
    {"流程图：可选过程", "flowchartshapes.flowchart-alternate-process"},
    {"流程图：决策", "flowchartshapes.flowchart-decision"}, {"流程图：数据", "flowchartshapes.flowchart-data"},
    {"流程图：预定义过程", "flowchartshapes.flowchart-predefined-process"},
    {"流程图：内部贮存", "flowchartshapes.flowchart-internal-storage"},
    {"流程图：文档", "flowchartshapes.flowchart-document"}, {"流程图：多文档", "flowchartshapes.flowchart-multidocument"},
    {"流程图：终止", "flowchartshapes.flowchart-terminator"}, {"流程图：准备", "flowchartshapes.flowchart-preparation"},
    {"流程图：手动输入", "flowchartshapes.flowchart-manual-input"},
    {"流程图：手动操作", "flowchartshapes.flowchart-manual-operation"},
    {"流程图：联系", "flowchartshapes.flowchart-connector"}, {"流程图：离页连接符", "flowchartshapes.flowchart-off-page-connector"},
    {"流程图：卡片", "flowchartshapes.flowchart-card"}, {"流程图：资料带", "flowchartshapes.flowchart-punched-tape"},
    {"流程图：汇总连接", "flowchartshapes.flowchart-summing-junction"}, {"流程图：或者", "flowchartshapes.flowchart-or"},
    {"流程图：对照", "flowchartshapes.flowchart-collate"}, {"流程图：排序", "flowchartshapes.flowchart-sort"},
    {"流程图：摘录", "flowchartshapes.flowchart-extract"}, {"流程图：合并", "flowchartshapes.flowchart-merge"},
    {"流程图：存储数据", "flowchartshapes.flowchart-stored-data"}, {"流程图：延期", "flowchartshapes.flowchart-delay"},
    {"流程图：顺序访问存储器", "flowchartshapes.flowchart-sequential-access"},
    {"流程图：磁盘", "flowchartshapes.flowchart-magnetic-disk"},
    {"流程图：直接访问存储器", "flowchartshapes.flowchart-direct-access-storage"},
    {"流程图：显示", "flowchartshapes.flowchart-display"}, {"竖卷形", "starshapes.vertical-scroll"}, {"横卷形", "starshapes.horizontal-scroll"},
    {"矩形标注", "calloutshapes.rectangular-callout"}, {"圆角矩形标注", "calloutshapes.round-rectangular-callout"},
    {"椭圆形标注", "calloutshapes.round-callout"}, {"云形标注", "calloutshapes.cloud-callout"},
    // Shapes the set pictures under other names.
    {"饼形", "basicshapes.circle-pie"}, {"弦形", "circlecut"}, {"弧形", "arc"},
    // WordArt's shapes.
    {"上弯弧", "fontworkshapetype.fontwork-arch-up-curve"}, {"下弯弧", "fontworkshapetype.fontwork-arch-down-curve"},
    {"正三角", "fontworkshapetype.fontwork-triangle-up"}, {"倒三角", "fontworkshapetype.fontwork-triangle-down"},
    {"正梯形", "fontworkshapetype.fontwork-fade-up"}, {"倒梯形", "fontworkshapetype.fontwork-fade-down"},
    {"停止", "fontworkshapetype.fontwork-stop"}, {"膨胀", "fontworkshapetype.fontwork-inflate"},
    {"左近右远", "fontworkshapetype.fontwork-fade-right"}, {"右近左远", "fontworkshapetype.fontwork-fade-left"},
    {"波形 1", "fontworkshapetype.fontwork-wave"}, {"波形 2", "fontworkshapetype.fontwork-wave"},
    {"双波形 1", "fontworkshapetype.fontwork-wave"}, {"双波形 2", "fontworkshapetype.fontwork-wave"},
    // Chart types.
    {"簇状柱形图", "chart2/res/columns_52x60"}, {"堆积柱形图", "chart2/res/columnstack_52x60"},
    {"百分比堆积柱形图", "chart2/res/columnpercent_52x60"}, {"三维簇状柱形图", "chart2/res/columns3d_52x60"},
    {"三维柱形图", "chart2/res/columns3ddeep_52x60"}, {"簇状圆柱图", "chart2/res/cylinder_52x60"},
    {"簇状圆锥图", "chart2/res/cone_52x60"}, {"簇状棱锥图", "chart2/res/pyramind_52x60"},
    {"折线图", "chart2/res/nostackdirectlines_52x60"}, {"带数据标记的折线图", "chart2/res/nostackdirectboth_52x60"},
    {"堆积折线图", "chart2/res/stackdirectlines_52x60"}, {"三维折线图", "chart2/res/nostackdirect3d_52x60"},
    {"带数据标记的堆积折线图", "chart2/res/stackdirectboth_52x60"},
    {"饼图", "chart2/res/pie_52x60"}, {"三维饼图", "chart2/res/pie3d_52x60"}, {"分离型饼图", "chart2/res/pieexploded_52x60"},
    {"簇状条形图", "chart2/res/bar_52x60"}, {"堆积条形图", "chart2/res/barstack_52x60"},
    {"百分比堆积条形图", "chart2/res/barpercent_52x60"}, {"三维簇状条形图", "chart2/res/bar3d_52x60"},
    {"面积图", "chart2/res/areas_52x60"}, {"堆积面积图", "chart2/res/areaspiled_52x60"},
    {"三维面积图", "chart2/res/areas3d_52x60"}, {"仅带数据标记的散点图", "chart2/res/valueaxisdirectpoints_52x60"},
    {"带平滑线的散点图", "chart2/res/valueaxissmoothlines_52x60"}, {"带直线的散点图", "chart2/res/valueaxisdirectlines_52x60"},
    {"股价图", "chart2/res/stock_52x60"}, {"圆环图", "chart2/res/donut_52x60"}, {"分离型圆环图", "chart2/res/donutexploded_52x60"},
    {"气泡图", "chart2/res/bubble_52x60"}, {"雷达图", "chart2/res/net_52x60"}, {"填充雷达图", "chart2/res/netfill_52x60"},
    {"柱形图", "chart2/res/columns_52x60"}, {"条形图", "chart2/res/bar_52x60"},
    // The chart dialogs' categories not named by a type of their own: the templates' folder, the scatter and the
    // surface charts.
    {"模板", "svtools/res/folder"}, {"XY(散点图)", "chart2/res/valueaxisdirectpoints_52x60"}, {"曲面图", "extrusionsurfacefloater"},
    {"三维堆积柱形图", "chart2/res/columnstack3d_52x60"}, {"三维百分比堆积柱形图", "chart2/res/columnpercent3d_52x60"},
    {"堆积圆柱图", "chart2/res/cylinderstack_52x60"}, {"百分比堆积圆柱图", "chart2/res/cylinderpercent_52x60"},
    {"三维圆柱图", "chart2/res/cylinderdeep_52x60"}, {"堆积圆锥图", "chart2/res/conestack_52x60"},
    {"百分比堆积圆锥图", "chart2/res/conepercent_52x60"}, {"三维圆锥图", "chart2/res/conedeep_52x60"},
    {"堆积棱锥图", "chart2/res/pyramindstack_52x60"}, {"百分比堆积棱锥图", "chart2/res/pyramindpercent_52x60"},
    {"三维棱锥图", "chart2/res/pyraminddeep_52x60"}, {"三维堆积条形图", "chart2/res/barstack3d_52x60"},
    {"三维百分比堆积条形图", "chart2/res/barpercent3d_52x60"}, {"簇状水平圆柱图", "chart2/res/cylinderhori_52x60"},
    {"堆积水平圆柱图", "chart2/res/cylinderhoristack_52x60"}, {"百分比堆积水平圆柱图", "chart2/res/cylinderhoriprocent_52x60"},
    {"簇状水平圆锥图", "chart2/res/conehori_52x60"}, {"堆积水平圆锥图", "chart2/res/conehoristack_52x60"},
    {"百分比堆积水平圆锥图", "chart2/res/conehoripercent_52x60"}, {"簇状水平棱锥图", "chart2/res/pyramindhori_52x60"},
    {"堆积水平棱锥图", "chart2/res/pyramindhoristack_52x60"}, {"百分比堆积水平棱锥图", "chart2/res/pyramindhoripercent_52x60"},
    {"分离型三维饼图", "chart2/res/pie3dexploded_52x60"}, {"百分比堆积面积图", "chart2/res/areasfull_52x60"},
    {"三维堆积面积图", "chart2/res/areaspiled3d_52x60"}, {"三维百分比堆积面积图", "chart2/res/areasfull3d_52x60"},
    {"带平滑线和数据标记的散点图", "chart2/res/valueaxissmoothboth_52x60"},
    {"带直线和数据标记的散点图", "chart2/res/valueaxisdirectboth_52x60"}, {"盘高-盘低-收盘图", "chart2/res/stock_52x60"},
    {"开盘-盘高-盘低-收盘图", "chart2/res/stockblock_52x60"}, {"成交量-盘高-盘低-收盘图", "chart2/res/stockcolumns_52x60"},
    {"成交量-开盘-盘高-盘低-收盘图", "chart2/res/stockcolumnsattach_52x60"}, {"带数据标记的雷达图", "chart2/res/netlinepoint_52x60"},
    {"三维气泡图", "chart2/res/bubble_52x60"},
    {"散点图", "chart2/res/valueaxisdirectpoints_52x60"}, {"其他图表", "chart2/res/typecolumnline_16"},
    // The spreadsheet's conditional formats, recent workbooks and the table grid's cell.
    {"浅蓝色数据条", "databarformatdialog"}, {"紫色数据条", "databarformatdialog"},
    {"红-白-蓝色阶", "colorscaleformatdialog"}, {"白-红色阶", "colorscaleformatdialog"},
    {"红-白色阶", "colorscaleformatdialog"},
    {"1 销售表.xlsx", "res/ods_32_8"}, {"2 图表中的数据.xlsx", "res/ods_32_8"}, {"3 预算.xlsx", "res/ods_32_8"},
    {"4 工资表.xlsx", "res/ods_32_8"}, {"5 库存.xlsx", "res/ods_32_8"}, {"6 成绩表.xlsx", "res/ods_32_8"},
    {"表格单元格", "inserttable"}, {"剪辑箭头", "arrowshapes.down-arrow"}, {"拖动的对象", "move"},
};

// Scans one table from the top for a row whose words equal the given ones and returns its icon
// name, or an empty view when there is none. No trimming happens here, so callers pass words that
// have been through iconWords: "保存" finds "save" in the command table, while "保存(S)" would find
// nothing. The view refers to the constant table and not to the argument, which is why callers may
// hand in a local string and still return the result.
std::string_view find(std::span<const IconChoice> table, const std::string& words)
{
    // The comparison takes the whole text byte for byte, so a longer name is not mistaken for a
    // shorter one it contains: "打印" gives "print", although the rows for "快速打印" and "打印预览" contain
    // the same characters. It also means that case, inner spaces and full-width punctuation count,
    // as in the row "句首字母大写。", which matches only with its closing full stop. When a table holds
    // the same words twice, the upper row wins and the lower one is dead, so look for an existing
    // row before adding one.
    const auto row = std::find_if(table.begin(), table.end(), [&](const IconChoice& c) { return c.words == words; });
    // An empty view stands for "not found", and the callers below test for it with empty(). For
    // that to work no row may carry an empty icon name, since it could not be told from a miss.
    // Empty words end here as well, because no row has empty words.
    return row == table.end() ? std::string_view() : row->icon;
}

}  // namespace

// Gives callers the command rows themselves, in table order, for going through them all instead of
// looking one up. The words come as written in the table, so a caller that compares them with a
// label's text has to trim that text with iconWords first.
std::span<const IconChoice> commandIcons()
{
    // The array converts to a span that takes its length from the array, so a new row is included
    // without a count to keep in step. The span owns nothing; it refers to a constant with static
    // storage and stays valid for the whole run. The icon names in it are plain text to this code:
    // some are bare names, some carry the prefix "own:", some are paths with slashes. None is
    // checked here, so a misspelt one compiles and is returned like the others.
    return kCommands;
}

// The counterpart of commandIcons for the gallery rows. The two tables are handed out separately
// because their words overlap: "箭头" is "lineendstyle" among the commands and "linearrowend" among
// the choices. A caller that merges them by words has to decide which meaning wins.
std::span<const IconChoice> choicePictures()
{
    // Several rows may share one icon, as the four WordArt waves "波形 1" to "双波形 2" do, so the icon
    // names in this span are not unique and cannot serve as keys back to the words.
    return kChoices;
}

// Strips from the end of a label what a menu or button adds to its name: three dots, the ellipsis
// character, spaces and an access key in brackets, in whatever order they follow one another.
// "设置背景格式(B)..." loses the dots, then "(B)", and leaves "设置背景格式", which the command table lists as
// "backgroundcolor". The beginning and the middle of the text are left alone, so names such as
// "PowerPoint 选项" keep their inner space. Table rows have to be written without these tails, or a
// trimmed label would not match them.
std::string iconWords(const std::string& text)
{
    // Works on a copy, because the tails are cut off in place while the caller's text has to keep
    // its dots and access key.
    std::string words = text;
    // Goes round until a whole pass removes nothing, since cutting one tail can bare another that
    // was already tested in the same pass. The flag starts as true just to enter the loop. It ends
    // for any input: a pass that asks for another has shortened the text by at least one byte, and
    // the size checks below stop the cutting before the text is empty.
    for (bool trimmed = true; trimmed;) {
        // Cleared at the start of the pass so that it reports on this pass alone. Were it left set
        // from the pass before, a text with nothing more to cut would keep the loop running for
        // ever.
        trimmed = false;
        // The tails are tried in this order against the text as the previous one left it, so one
        // pass can take several. "保存 …" loses the ellipsis and then the space before it in the
        // same pass. In "保存… " the space comes last and hides the ellipsis, which therefore waits
        // for the next pass. Each tail is tried once per pass, so six dots need two passes, and
        // two dots by themselves are no tail and stay.
        for (std::string_view tail : {"...", "…", " "})
            if (words.size() > tail.size() && words.ends_with(tail)) {
                // Sizes count bytes, not characters, and the ellipsis character takes several
                // bytes in UTF-8; because the whole tail was matched, the cut does not split a
                // character. The check above asks for more text than the tail itself, so at least
                // one byte remains: a label that reads just "..." stays as it is instead of
                // becoming empty.
                words.resize(words.size() - tail.size());
                // Asks for another pass, which texts with a trailing space depend on. "打开... "
                // loses its space in the first pass and its dots in the second, and "打开" then
                // finds "open"; without the second pass the key would still be "打开..." and match
                // no row.
                trimmed = true;
            }
        // An access key: "(N)" after the words.
        if (words.size() > 3 && words.back() == ')' && words[words.size() - 3] == '(') {
            // Exactly one byte may stand between the brackets, which tells an access key from
            // brackets that belong to the name. "幻灯片(从大纲)" keeps its ending, because the byte
            // three from the end is part of a Chinese character and not an opening bracket, and
            // its row is written with the brackets. Any single byte counts, a digit too, so a name
            // ending in "(2)" would lose it. Asking for more than three bytes keeps the index
            // within the text and leaves a text that is nothing but "(N)" untouched. Full-width
            // brackets are not recognised.
            words.resize(words.size() - 3);
            // The tails are tested before the access key, so a space in front of the bracket shows
            // up too late for this pass. "组合 (G)" becomes "组合 " here, and it takes the next pass
            // to reach "组合", the words of the row for "formatgroup".
            trimmed = true;
        }
    }
    // At this point none of the tails can be cut any more, so trimming the result again changes
    // nothing. Callers may therefore pass words that are already trimmed to choiceOf and
    // iconOfWords, which trim for themselves.
    return words;
}

// Finds the icon for a label by its text and its glyph mark. With the mark the command table is
// asked first and the choices serve as a fallback; without it only the choices are asked, so a
// plain label does not pick up a command's icon. "停止" gives "basicstop" with the mark and
// "fontworkshapetype.fontwork-stop" without it. An unmarked "保存" gives an empty view, although the
// command table has a row for it, and callers have to be ready for that.
std::string_view iconOf(const Label& label)
{
    // A command's control and a gallery's choice may read the same words (比较 compares two presentations
    // and is a slide layout): the mark tells which one it is.
    const std::string words = iconWords(label.text);
    // A marked label does not end here when its words are no command: the inner test fails and
    // control goes on to the choices. A marked "矩形" has no command row and so still gets
    // "basicshapes.rectangle". Returning the first result without testing it would leave such
    // labels without an icon.
    if (label.glyph)
        if (const std::string_view command = find(kCommands, words); !command.empty())
            return command;
    // Reached by unmarked labels and by marked ones that no command row matched. This is the last
    // place asked, so its empty view is the answer for words that have no icon.
    return find(kChoices, words);
}

// Looks in the gallery choices alone, for callers that have just a text and want no command's icon
// in its place. "箭头" gives "linearrowend" whatever the command table says, and a word that is only
// a command, such as "保存", gives an empty view. For choices it answers as iconOf does for an
// unmarked label.
std::string_view choiceOf(const std::string& text)
{
    // The trimmed string is a temporary that is gone once this statement ends. Returning the view
    // is still sound because find points it into the constant table; a change that made find
    // return part of its argument would leave this view dangling.
    return find(kChoices, iconWords(text));
}

// Finds an icon for bare words that come without a glyph mark, asking both tables. The order is
// the reverse of iconOf for a marked label: choices come first and commands fill in. The two can
// thus differ for the same words, "停止" being the WordArt shape here and the command's "basicstop"
// there, so use iconOf where a label with its mark is at hand. When neither table has the words
// the result is empty.
std::string_view iconOfWords(const std::string& words)
{
    // Trimmed once and used for both lookups, so the two tables are asked for the same key.
    // "保存(S)" becomes "保存" here; without this step it would miss in both.
    const std::string key = iconWords(words);
    // Kept in a variable because an empty result is not final here: it decides whether the
    // commands are asked. A gallery row added for words that are already a command therefore
    // changes what this function returns for them, while iconOf goes on giving a marked label the
    // command's icon.
    const std::string_view choice = find(kChoices, key);
    // The second scan runs only when the first found nothing. "保存" is no gallery choice, so the
    // command table supplies "save"; "棱台" stands in both tables with the same icon, so the order
    // makes no difference to it.
    return choice.empty() ? find(kCommands, key) : choice;
}

}  // namespace coursegen
