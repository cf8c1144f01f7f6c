object Form9: TForm9
  ClientWidth = 100
  ClientHeight = 20
  object PopupMenu1: TPopupMenu
    object Label1: TLabel
    end
  end
end
