# Plain units of the window folders: no Qt Widgets, built into the logic
# library and tested without a window (tests/<folder>_logic). They may
# include the logic folders and one another, never a window header.
set(TARNEL_PLAIN_UNITS
  widgets/GridLayout
  playereditor/EditPlayerTube
  playereditor/PlayerFiles
  dialogs/MenuStrings
  dialogs/NewTube
  dialogs/CloseRegTube
  dialogs/JoinDrawTube
  dialogs/TrainTube
  dialogs/MonitorTube
  dialogs/PairTube
  mainwindow/PairCells
  dialogs/RulesTube
  dialogs/AboutTube
  dialogs/GroupsTube
  dialogs/RankTube
  dialogs/PrizeTube
  dialogs/GoRTube
  dialogs/SeekTube
  mainwindow/PaneModel
  mainwindow/ResultLayout
  printing/PagePlan
  printing/RegisterPlan
  printing/PrintMaster
  dialogs/PrefTube
  printing/DrawResPlan
  printing/CardsPlan
  dialogs/CardsTube
  printing/RankListPlan
  printing/PrizeListPlan
  printing/PageSetupTube
)

# The existing source files of the plain units of one window folder.
function(tarnel_plain_sources folder out)
  set(found)
  foreach(unit IN LISTS TARNEL_PLAIN_UNITS)
    if(unit MATCHES "^${folder}/")
      foreach(ext IN ITEMS .h .cpp)
        if(EXISTS ${PROJECT_SOURCE_DIR}/${unit}${ext})
          list(APPEND found ${PROJECT_SOURCE_DIR}/${unit}${ext})
        endif()
      endforeach()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
